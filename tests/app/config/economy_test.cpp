/*
 * Guards the balance of the shipped economy. `LevelUnlocks` collects the levels that give a theme,
 * and `Purchases` plays through the levels on paper to see when money would buy one. The tests
 * compare both with the configured tiers and gifts, so an edit to the configuration alone can fail
 * them.
 */
#include <algorithm>
#include <set>

#include "app/config/shipped_config.h"

namespace tessaro {
namespace {

class Economy : public ShippedConfig {
 protected:
  /// The completed levels at which the level themes unlock.
  std::vector<int> LevelUnlocks() const {
    std::vector<int> counts;
    for (const IThemeConfig& theme : _config.Themes) {
      if (theme.ThemeUnlockMode == ThemeUnlockMode::Level) counts.push_back(theme.ThemeUnlockOrder);
    }
    return counts;
  }

  /// The completed levels at each purchase of a player who gets no gift, watches no video and buys as soon as possible.
  std::vector<int> Purchases() const {
    const IGameConfig& game = _config.Game;
    const std::vector<int> levelUnlocks = LevelUnlocks();
    std::vector<int> purchases;
    int money = 0;
    int cost = game.BaseThemeCost;
    for (int completed = 1; completed < std::ssize(_config.Level.LevelTextures); ++completed) {
      // A level that unlocks a theme pays no money and still raises the price of the next one.
      if (std::ranges::count(levelUnlocks, completed) > 0) {
        cost += game.ThemeCostIncrease;
      } else if (completed > game.LevelEndRewardMinLevel) {
        // The rewards repeat: with a list of 4, level 6 pays entry 2.
        money += game.LevelMoneyRewards[completed % game.LevelMoneyRewards.size()];
      }
      // At most one theme is bought per level; money left over carries on to the next.
      if (money >= cost) {
        money -= cost;
        cost += game.ThemeCostIncrease;
        purchases.push_back(completed);
      }
    }
    return purchases;
  }
};

TEST_F(Economy, LevelsAlonePayForAFirstThemeSoonAndForAllOfThemLate) {
  const auto forSale = std::ranges::count(_config.Themes, ThemeUnlockMode::Money, &IThemeConfig::ThemeUnlockMode) - 1;
  ASSERT_EQ(forSale, 9);
  const std::vector<int> purchases = Purchases();
  ASSERT_GE(std::ssize(purchases), forSale);
  EXPECT_LE(purchases.front(), 15);
  EXPECT_GT(purchases[forSale - 1], _config.Game.LevelTiers.back());
}

TEST_F(Economy, LevelThemesLieInDifferentTiersAndDisplaceNoGift) {
  const IGameConfig& game = _config.Game;
  std::set<std::ptrdiff_t> tiers;
  for (const int completed : LevelUnlocks()) {
    // This counts the tier bounds up to the level: with bounds 0, 20 and 40, level 20 gives 2.
    tiers.insert(std::ranges::upper_bound(game.LevelTiers, completed) - game.LevelTiers.begin());
    EXPECT_LT(completed, std::ssize(_config.Level.LevelTextures));
    EXPECT_NE((completed - game.GiftStartLevel) % game.GiftLevelInteral, 0) << completed;
  }
  EXPECT_EQ(tiers.size(), 6U);
}

}  // namespace
}  // namespace tessaro
