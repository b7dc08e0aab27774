#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/localization/text_keys.h"
#include "ui/localization/text_table.h"

namespace tessaro {

/// The texts that the player reads: those of their language where it has them, the base texts otherwise.
class Localization {
 public:
  Localization(TextTable baseProperties, TextTable properties);

  /// Throws `InvalidKeyError`.
  explicit Localization(std::string_view baseStrings, std::string_view strings = {});

  /// The text of a key, or the key itself when neither table has it.
  std::string Item(std::string_view key) const;

  /// Every key of the base table.
  std::vector<std::string> Keys() const { return _baseProperties.Keys(); }

#define TESSARO_DECLARE_TEXT(Name, key)              \
  static constexpr std::string_view Key##Name = key; \
  std::string Name() const { return Item(Key##Name); }
  TESSARO_TEXT_KEYS(TESSARO_DECLARE_TEXT)
#undef TESSARO_DECLARE_TEXT

  std::string GdprText(std::string_view productName) const;
  std::string MainMenuHighscore(std::string_view highscore) const;
  std::string AdsShowInterstitialButtonInfo(std::string_view skippedInterstitials,
                                            std::string_view lastInterstitial) const;
  std::string GameMenuLevel(std::string_view level) const;
  std::string DailyLevelsGameMenuLevel(std::string_view level) const;
  std::string ThemeSelectorThemeButtonLevelLock(std::string_view current, std::string_view total) const;

  /// Not a text but the key of the tier's title, to be looked up with `Item`.
  std::string LevelSelectorTierKey(std::string_view tierId) const;

 private:
  TextTable _baseProperties;
  TextTable _properties;
};

}  // namespace tessaro
