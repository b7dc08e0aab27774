/*
 * Finds the text of a key in the language's table or else in the base table, and puts arguments
 * into the texts that take them. The methods with parameters get a template from Item and hand it
 * to ReplaceAll. Their placeholder names must not be keys of the table, because the table's own
 * lookup would then fill them first.
 */
#include "ui/localization/localization.h"

namespace tessaro {

Localization::Localization(TextTable baseProperties, TextTable properties)
    : _baseProperties(std::move(baseProperties)), _properties(std::move(properties)) {}

Localization::Localization(std::string_view baseStrings, std::string_view strings)
    : _baseProperties(baseStrings), _properties(strings) {}

std::string Localization::Item(std::string_view key) const {
  // An entry with an empty value still counts as found and hides the base text.
  if (std::optional<std::string> text = _properties.Find(key)) return *text;
  return _baseProperties.Find(key).value_or(std::string(key));
}

// When neither table has the text, Item gives back the key, which holds no placeholder, so the
// product name does not appear.
std::string Localization::GdprText(std::string_view productName) const {
  return ReplaceAll(Item("Gdpr.Text"), "${productName}", productName);
}

std::string Localization::MainMenuHighscore(std::string_view highscore) const {
  return ReplaceAll(Item("MainMenu.Highscore"), "${highscore}", highscore);
}

std::string Localization::AdsShowInterstitialButtonInfo(std::string_view skippedInterstitials,
                                                        std::string_view lastInterstitial) const {
  const std::string text =
      ReplaceAll(Item("Ads.ShowInterstitialButton.Info"), "${skippedInterstitials}", skippedInterstitials);
  return ReplaceAll(text, "${lastInterstitial}", lastInterstitial);
}

std::string Localization::GameMenuLevel(std::string_view level) const {
  return ReplaceAll(Item("GameMenu.Level"), "${level}", level);
}

std::string Localization::DailyLevelsGameMenuLevel(std::string_view level) const {
  return ReplaceAll(Item("DailyLevels.GameMenu.Level"), "${level}", level);
}

// Fills one placeholder after the other: "${current}/${total}" with 3 and 10 becomes "3/${total}"
// and then "3/10".
std::string Localization::ThemeSelectorThemeButtonLevelLock(std::string_view current, std::string_view total) const {
  const std::string text = ReplaceAll(Item("ThemeSelector.ThemeButton.LevelLock"), "${current}", current);
  return ReplaceAll(text, "${total}", total);
}

std::string Localization::LevelSelectorTierKey(std::string_view tierId) const {
  return ReplaceAll(Item("LevelSelector.TierKey"), "${tierId}", tierId);
}

}  // namespace tessaro
