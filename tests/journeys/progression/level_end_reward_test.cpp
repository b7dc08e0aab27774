/*
 * Completes levels and checks what the popup at their end pays out: money, a gift behind a video,
 * or a theme. Several tests lay the login gift over that popup and take it away again, since being
 * covered and uncovered must neither repeat a reward nor lose the way on. Amounts and themes
 * depend on the level, so the constants below have to match the shipped configuration.
 */
#include "app/config/game_config.h"
#include "journeys/journey.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::Not;

// The levels whose first completion brings these, in the shipped configuration.
constexpr int kMoneyGiftLevel = 5;
constexpr int kLevelThemeLevel = 17;
constexpr int kThemeGiftLevel = 19;

class LevelEndRewards : public Journey {
 protected:
  void Win() {
    Solve();
    WaitForPage("LevelCompletePopup");
  }

  /// Stays away until the login gift opens over whatever is up.
  void CoverWithLoginGift() {
    StayAway(GameConfig().LoginGiftCooldownInHours * 3600.0);
    WaitForPage("LoginGiftPopup");
  }

  void DismissLoginGift() {
    // Escape must close only the gift on top, and the level's popup then has to be the top one
    // again.
    Game().PressKey(Key::Escape);
    WaitForPage("LevelCompletePopup");
  }
};

TEST_F(LevelEndRewards, ALevelPaysOnceHoweverOftenItIsTappedOrPlayed) {
  StartOnLevel(2);
  Win();
  EXPECT_THAT(State().Texts, Contains("25"));
  // The place is kept because the second tap has to land even if the button has gone by then.
  const Vec2 claim = State().FindButton("ClaimButton")->Center;
  Game().Tap(claim);
  Game().Tap(claim);
  EXPECT_EQ(State().Money, 25);
  WaitForLevel(3);

  Start();
  for (const std::string_view button : {"LevelsButton", "Tier0", "Level2"}) Tap(button);
  Win();
  // A replayed level offers no claim, only the way on, so the money stays at 25.
  EXPECT_FALSE(HasButton("ClaimButton"));
  Tap("ContinueButton");
  WaitForLevel(3);
  EXPECT_EQ(State().Money, 25);
}

TEST_F(LevelEndRewards, AGiftOpensForAWholeVideoAndItsMoneyReplacesTheLevels) {
  StartOnLevel(kMoneyGiftLevel);
  Win();
  EXPECT_FALSE(HasButton("ClaimButton"));
  Tap("ClaimGiftButton");
  AbandonAd();
  EXPECT_FALSE(HasButton("ClaimButton"));

  Tap("ClaimGiftButton");
  WatchAd();
  WaitForButton("ClaimButton");
  CoverWithLoginGift();
  DismissLoginGift();
  EXPECT_FALSE(HasButton("ClaimGiftButton"));
  Tap("ClaimButton");
  // Equality matters here: the gift's money alone, without the level's own added to it.
  EXPECT_EQ(State().Money, GameConfig().LevelGiftMoney);
}

TEST_F(LevelEndRewards, AGiftCanBeDiscardedAfterAMomentForTheLevelsMoney) {
  StartOnLevel(kMoneyGiftLevel);
  Solve();
  WaitForButton("ClaimGiftButton");
  EXPECT_FALSE(HasButton("DiscardGiftButton"));
  // The button is missing one line earlier. Tap waits until it has appeared and stands still.
  Tap("DiscardGiftButton");
  Tap("ClaimButton");
  WaitForLevel(kMoneyGiftLevel + 1);
  EXPECT_EQ(Stored("Money"), "15");
}

TEST_F(LevelEndRewards, AGiftMayHoldAThemeAndThenNoSecondGiftFollows) {
  StartOnLevel(kThemeGiftLevel);
  Win();
  Tap("ClaimGiftButton");
  WatchAd();
  WaitForButton("ThemeSeaside");
  CoverWithLoginGift();
  DismissLoginGift();
  EXPECT_FALSE(HasButton("ClaimGiftButton"));
  // Winning the theme does not put it on. Only the tap below does, and the restart shows that the
  // choice was stored.
  EXPECT_EQ(State().Theme, "Default");

  Tap("ThemeSeaside");
  Tap("ContinueButton");
  Start();
  EXPECT_EQ(State().Theme, "Seaside");
  EXPECT_EQ(State().Money, 0);
}

TEST_F(LevelEndRewards, ALevelThemeComesInPlaceOfMoneyAndIsGoneFromTheNextPopup) {
  StartOnLevel(kLevelThemeLevel);
  Win();
  EXPECT_TRUE(HasButton("ThemeLavender"));
  EXPECT_FALSE(HasButton("ClaimButton"));
  Tap("ContinueButton");
  WaitForLevel(kLevelThemeLevel + 1);
  EXPECT_THAT(Stored("Game.Theme.Unlocked").value_or(""), testing::HasSubstr("Lavender"));

  // The next level is won in the same run, so a theme still remembered from the last popup would
  // show up here.
  Win();
  EXPECT_THAT(State().Texts, Not(Contains("New theme unlocked!")));
  EXPECT_TRUE(HasButton("ClaimButton"));
}

TEST_F(LevelEndRewards, APopupThatComesWhileTheCoinsFlyLeavesAWayOn) {
  StartOnLevel(2);
  Win();
  Tap("ClaimButton");
  // No wait comes before this, so the popup is covered while the claim is still being played out.
  CoverWithLoginGift();
  DismissLoginGift();
  Tap("ContinueButton");
  WatchAd();
  WaitForLevel(3);
  EXPECT_EQ(State().Money, 25);
}

}  // namespace
}  // namespace tessaro
