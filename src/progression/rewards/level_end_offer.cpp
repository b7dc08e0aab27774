/*
 * Works out what a completed level pays from the config, the save and the level counts. ForLevel
 * chooses between nothing, a theme, and money with or without a gift; InGift then settles what
 * that gift holds. Both derive the gift's index from the completed levels, so that count must stay
 * the same between the two calls.
 */
#include "progression/rewards/level_end_offer.h"

#include <optional>

#include "app/config/game_config.h"
#include "app/config/theme/theme_config.h"
#include "app/random/random_service.h"
#include "app/save/savegame_service.h"
#include "app/theme/theme_service.h"
#include "app/util/array_extensions.h"

namespace tessaro {

namespace {

/// Which gift, counted from 0, comes with this many completed levels.
std::optional<int> GiftIndex(const IGameConfig& config, int completedLevels) {
  // With a start of 5 and an interval of 3, 5 completed levels give gift 0, 8 give gift 1, and 4
  // or 6 give none. The interval must not be 0.
  const int sinceFirst = completedLevels - config.GiftStartLevel;
  if (sinceFirst < 0 || sinceFirst % config.GiftLevelInteral != 0) return std::nullopt;
  return sinceFirst / config.GiftLevelInteral;
}

const IThemeConfig* FindLevelTheme(int completedLevels) {
  for (const IThemeConfig* theme : ThemeService::GetThemes(ThemeUnlockMode::Level, ThemeOrder::Configuration)) {
    if (theme->ThemeUnlockOrder == completedLevels) return theme;
  }
  return nullptr;
}

}  // namespace

LevelEndOffer LevelEndOffer::ForLevel(Contexts& contexts) {
  const IGameConfig& config = contexts.config().game();
  const int level = contexts.game().currentLevel().Value;
  // The claim is looked up by the current level, whereas theme, money and gift go by the completed
  // count.
  if (level < config.LevelEndRewardMinLevel || SavegameService::Instance().IsMoneyClaimedForLevel(level)) return {};

  const int completed = contexts.game().completedLevels().Value;
  if (const IThemeConfig* theme = FindLevelTheme(completed)) return {.Theme = theme};
  return {.HasMoney = true,
          .Money = ArrayExtensions::GetWrapped(config.LevelMoneyRewards, completed),
          .HasGift = GiftIndex(config, completed).has_value()};
}

LevelEndOffer LevelEndOffer::InGift(Contexts& contexts) {
  const IGameConfig& config = contexts.config().game();
  const std::optional<int> gift = GiftIndex(config, contexts.game().completedLevels().Value);
  // A list of 3 decides gifts 0 to 2, and gift 3 is left to chance.
  const bool isListed = gift && *gift < std::ssize(config.GiftHasSkin);
  const bool isSkin = isListed ? config.GiftHasSkin[*gift] : RandomService::App().Bool(config.GiftSkinChance);

  const std::vector<const IThemeConfig*> locked = ThemeService::GetLockedThemes(ThemeUnlockMode::Money);
  // A skin gift falls back to money once no money theme is locked.
  if (isSkin && !locked.empty()) return {.Theme = locked.front()};
  return {.HasMoney = true, .Money = config.LevelGiftMoney};
}

}  // namespace tessaro
