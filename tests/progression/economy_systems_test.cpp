/*
 * Drives the money, completed-level and theme systems together and checks their flags, counts and
 * stored values. Launch rebuilds the app and its systems over the same store, so a second Launch
 * in a test plays the next run of the game. The tests change components directly, run frames so
 * that the systems react, and then read the result. Without those frames neither the flags nor the
 * store would have caught up.
 */
#include <climits>

#include "app/shell_fixture.h"
#include "progression/levels/completed_levels_system.h"
#include "progression/money/money_feature.h"
#include "progression/money/wallet.h"
#include "progression/themes/theme_feature.h"
#include "progression/themes/theme_level_unlock_system.h"
#include "progression/themes/theme_list_user_data_systems.h"
#include "progression/themes/theme_user_data_system.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {
namespace {

class EconomySystemsTest : public ShellFixture {
 protected:
  EconomySystemsTest() {
    // The first theme costs 100 and the next 110, whether the one before was bought or unlocked by
    // levels.
    _config.Game.BaseThemeCost = 100;
    _config.Game.ThemeCostIncrease = 10;
    // The number orders the money themes, so Sea (1) comes up before Sand (2) although Sand is
    // configured first. For Moss it is the count of completed levels that unlocks it.
    _config.Themes = {{"Default", ThemeUnlockMode::Disabled},
                      {"Dark", ThemeUnlockMode::Disabled},
                      {"Sand", ThemeUnlockMode::Money, 2},
                      {"Sea", ThemeUnlockMode::Money, 1},
                      {"Moss", ThemeUnlockMode::Level, 2}};
  }

  // The theme entities get pointers into _config.Themes, so that list must not be resized while
  // they are in use. Default is marked as seen too, because an unlocked theme that is still unseen
  // would raise hasUnseenThemes.
  void Launch() {
    Restart();
    for (const IThemeConfig& theme : _config.Themes) App().CreateEntity().AddTheme(theme.Id, &theme);
    Theme("Default").isThemeUnlocked(true);
    Theme("Default").isThemeSeen(true);
    AddSystems<ThemeUserDataSystem, ThemeUnlockedUserDataSystem, ThemeSeenUserDataSystem, ThemeLevelUnlockSystem,
               MoneyFeature, CompletedLevelsSystem, ThemeFeature>();
    RunFrames(2);
  }

  // Lowers the flag first, so that raising it is a change even if the previous level left it up.
  // The level and its daily mark are set before that, so that a system reacting to the flag finds
  // the finished level's data.
  void Complete(int level, bool isDaily = false) {
    Game().isLevelComplete(false);
    Game().ReplaceCurrentLevel(level);
    Game().currentLevelEntity().isDailyLevel(isDaily);
    Game().isLevelComplete(true);
    RunFrames(3);
  }

  static AppEntity Theme(const std::string& id) { return App().GetEntityWithTheme(id); }

  LevelService _levels{_config.Level};
};

TEST_F(EconomySystemsTest, MoneyIsSavedStopsAtTheLargestIntAndCannotBeOverspent) {
  Launch();
  Wallet::PayOut(State(), 25, Vec2(3, 4));
  EXPECT_EQ(Game().startFlyingParticles().ScreenPosition, Vec2(3, 4));
  // The refused spending must leave the 25 untouched: after the relaunch exactly 25 can be spent,
  // down to 0.
  EXPECT_FALSE(Wallet::TrySpend(State(), 26));
  RunFrames();

  Launch();
  EXPECT_TRUE(Wallet::TrySpend(State(), 25));
  EXPECT_EQ(Game().money().Value, 0);
  Wallet::Add(State(), INT_MAX - 1);
  // INT_MAX - 1 plus 2 would overflow, so the sum has to stop at INT_MAX.
  Wallet::Add(State(), 2);
  RunFrames();
  EXPECT_EQ(Store().FindInt("Money"), INT_MAX);
}

TEST_F(EconomySystemsTest, AThemeCanBeBoughtWhileOneIsLeftAndTheRisingPriceIsMet) {
  Launch();
  const auto canPurchaseWith = [&](int money) {
    Game().ReplaceMoney(money);
    RunFrames();
    return Game().isCanPurchaseTheme();
  };
  EXPECT_EQ(ThemeService::GetLockedThemes(ThemeUnlockMode::Money).front()->Id, "Sea");
  // The theme screen lists money themes as they are configured.
  EXPECT_EQ(ThemeService::GetThemes(ThemeUnlockMode::Money, ThemeOrder::Configuration).front()->Id, "Sand");
  EXPECT_EQ(ThemeService::GetThemes(ThemeUnlockMode::Money, ThemeOrder::UnlockOrder).front()->Id, "Sea");
  EXPECT_FALSE(canPurchaseWith(99));
  EXPECT_TRUE(canPurchaseWith(100));

  Theme("Sea").isThemeUnlocked(true);
  RunFrames();
  // The money is still 100, but with Sea unlocked the price has risen to 110.
  EXPECT_FALSE(Game().isCanPurchaseTheme());
  EXPECT_TRUE(canPurchaseWith(110));

  Theme("Sand").isThemeUnlocked(true);
  // No locked money theme is left, so even the largest sum buys nothing.
  EXPECT_FALSE(canPurchaseWith(INT_MAX));
}

TEST_F(EconomySystemsTest, DistinctRegularLevelsCountAndUnlockAThemeThatIsNewUntilSeen) {
  Launch();
  Complete(0);
  Complete(0);
  Complete(1, true);
  // Level 0 counts once although it was completed twice, and the daily level 1 does not count.
  EXPECT_EQ(Game().completedLevels().Value, 1);
  EXPECT_FALSE(Game().hasUnseenThemes());

  Complete(2);
  EXPECT_TRUE(Theme("Moss").isThemeUnlocked());
  EXPECT_EQ(Game().themeCost().Value, 110);

  // An entry under the level count itself, an index one past the last level, leaves the count at 2
  // after the relaunch.
  Store().SetInt("LevelCompelte" + std::to_string(LevelService::LevelCount()), 1);
  Launch();
  EXPECT_EQ(Game().completedLevels().Value, 2);
  EXPECT_TRUE(Game().hasUnseenThemes());
  Theme("Moss").isThemeSeen(true);
  RunFrames();
  EXPECT_FALSE(Game().hasUnseenThemes());

  Launch();
  EXPECT_FALSE(Game().hasUnseenThemes());
}

TEST_F(EconomySystemsTest, AnUntidyThemeListLoadsAndKeepsIdsOfUnknownThemes) {
  Store().SetString("Game.Theme.Unlocked", " Sea ,, ,Retired,");
  Launch();
  EXPECT_TRUE(Theme("Sea").isThemeUnlocked());

  Theme("Sand").isThemeUnlocked(true);
  RunFrames();
  // The list is written back trimmed, without the empty entries and here in alphabetical order.
  // Retired stays in it although no theme entity has that id.
  EXPECT_EQ(Store().GetString("Game.Theme.Unlocked"), "Retired, Sand, Sea");
}

TEST_F(EconomySystemsTest, TheChosenThemeComesBackUnlessItIsDarkOrUnknown) {
  Launch();
  for (const auto& [chosen, restored] : {std::pair("Sea", "Sea"), std::pair("Dark", "Default")}) {
    State().config().ReplaceThemeConfig(Theme(chosen).theme().Value);
    RunFrames();
    Launch();
    EXPECT_EQ(State().config().theme().Id, restored);
  }

  Store().SetString("Tessaro.Theme.Id", "Retired");
  Launch();
  EXPECT_EQ(State().config().theme().Id, "Default");
}

}  // namespace
}  // namespace tessaro
