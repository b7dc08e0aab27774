/*
 * Buys, wins and tries on themes in the theme shop, and checks the money, the current theme and
 * the bubbles that call the player there. A purchase normally runs through a roulette that takes a
 * few seconds, so the tests look during it, after it and after breaking it off. The price rises by
 * 40 with each theme unlocked, which is why a test's saved themes decide what its money can buy.
 */
#include <climits>

#include "app/config/game_config.h"
#include "engine/storage/preferences.h"
#include "journeys/active_objects.h"
#include "journeys/journey.h"
#include "support/asset_copy.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Themes : public Journey {
 protected:
  void OpenWith(int money) {
    SaveCompletedLevels(7);
    // Adds to the saved game without touching other keys, so a test can save its unlocked themes
    // first.
    Save([money](Preferences& saved) { saved.SetInt("Money", money); });
    Start();
    Open();
  }

  void Open() {
    Tap("ThemeMenuButton");
    WaitForPage("ThemeSelectorScreen");
  }
};

TEST_F(Themes, AVideoMakesUpThePriceAndTheBoughtThemeIsThereAfterARestart) {
  OpenWith(170);
  EXPECT_THAT(State().Texts, testing::IsSupersetOf({"170", "200", "7/18"}));
  EXPECT_FALSE(HasButton("UnlockRandomButton"));
  EXPECT_FALSE(HasButton("ThemeSeaside"));

  Tap("GetMoneyThroughAdsButton");
  WatchAd();
  // The video adds 50 to the 170, enough for the price of 200. The 20 left over no longer reach
  // the next price of 240.
  WaitForText("220");
  Tap("UnlockRandomButton");
  Wait(2.5);
  // In the middle of the roulette nothing can be tapped and the old theme is still on.
  EXPECT_THAT(State().Buttons, IsEmpty());
  EXPECT_EQ(State().Theme, "Default");
  WaitForText("20");
  EXPECT_EQ(State().Theme, "Seaside");
  EXPECT_THAT(State().Texts, Contains("240"));
  EXPECT_FALSE(HasButton("UnlockRandomButton"));

  Start();
  EXPECT_EQ(State().Theme, "Seaside");
  EXPECT_EQ(State().Money, 20);
  Open();
  EXPECT_TRUE(HasButton("ThemeSeaside"));
  Tap("ThemeDefault");
  EXPECT_EQ(State().Theme, "Default");
}

TEST_F(Themes, TheBackKeyEndsTheRouletteWithTheThemeAndALiveMenu) {
  OpenWith(200);
  Tap("UnlockRandomButton");
  // Leaves while the roulette is running. The theme is paid for, so it must still arrive.
  Game().PressKey(Key::Escape);
  WaitForPage("MainMenu");
  EXPECT_TRUE(HasButton("PlayButton"));
  Wait(3);
  EXPECT_EQ(State().Theme, "Seaside");
  EXPECT_EQ(State().Money, 0);
  EXPECT_THAT(State().Texts, Contains("0"));
}

TEST_F(Themes, TheLastThemeForSaleNeedsNoRouletteAndClosesTheShop) {
  Save([](Preferences& saved) {
    saved.SetString("Game.Theme.Unlocked", "Seaside, Blossom, Midnight, Meadow, Courtyard, Arcade, Sorbet, Forest");
  });
  OpenWith(5000);
  Tap("UnlockRandomButton");
  // Far shorter than a roulette, so the theme must have come at once.
  Wait(0.1);
  EXPECT_EQ(State().Theme, "Porcelain");
  // Eight themes are already unlocked, so this one costs 200 + 8 * 40 = 520 and leaves 4480.
  EXPECT_EQ(State().Money, 5000 - 200 - 8 * 40);
  EXPECT_FALSE(HasButton("UnlockRandomButton"));
}

TEST_F(Themes, MoneyCountsUpToTheLargestAmountAndNoFurther) {
  // The video's 50 would pass the largest int by 40, so the sum has to stop there instead of
  // wrapping round.
  OpenWith(INT_MAX - 10);
  Tap("GetMoneyThroughAdsButton");
  WatchAd();
  WaitForText(std::to_string(INT_MAX));
  EXPECT_EQ(State().Money, INT_MAX);
}

TEST_F(Themes, ABubbleCallsUntilANewThemeHasBeenTriedOrThePriceIsSpent) {
  Save([](Preferences& saved) { saved.SetString("Game.Theme.Unlocked", "Meadow"); });
  // With Meadow unlocked the price is 240, so 200 buys nothing and the bubble can only stand for
  // the untried theme.
  OpenWith(200);
  EXPECT_TRUE(HasBubble("ThemeMeadow"));
  Tap("BackButton");
  WaitForPage("MainMenu");
  EXPECT_TRUE(HasBubble("ThemeMenuButton"));

  Open();
  Tap("ThemeMeadow");
  EXPECT_FALSE(HasBubble("ThemeMeadow"));
  Tap("BackButton");
  WaitForPage("MainMenu");
  EXPECT_FALSE(HasBubble("ThemeMenuButton"));

  Open();
  Tap("GetMoneyThroughAdsButton");
  WatchAd();
  Tap("BackButton");
  WaitForPage("MainMenu");
  // The video makes it 250, which covers the price of 240, so the menu calls again without any new
  // theme.
  EXPECT_TRUE(HasBubble("ThemeMenuButton"));
}

TEST_F(Themes, AnEmptyCellFillsAShortRowAndTakesNoTap) {
  const AssetCopy assets;
  assets.Set("themes/03_blossom.toml", R"(ThemeUnlockMode = "Disabled")");
  _options.Launch.AssetsFolder = assets.Path();
  OpenWith(0);
  EXPECT_THAT(ActiveObjects("ThemeBlossom"), IsEmpty());
  // With Blossom disabled the later themes move up, and Porcelain starts a row right below the
  // default theme.
  EXPECT_EQ(ActiveObjects("ThemePorcelain").at(0)->Position().x, ActiveObjects("ThemeDefault").at(0)->Position().x);
  // The filler cell carries the bare name. The flip turns its scene position into the coordinates
  // that a tap takes.
  Game().Tap(FlipY(ActiveObjects("Theme").at(0)->Position()));
  EXPECT_EQ(State().Theme, "Default");
}

}  // namespace
}  // namespace tessaro
