/*
 * Plays the way from one level to the next: reward popups, tier breaks, interstitials, the rating
 * prompt and the advertised game. Each test sets its options or configuration first, starts on a
 * level, wins it and then waits for the page or level that should follow. Levels count from zero,
 * so the number of completed levels equals the index of the next one when none was skipped.
 */
#include "app/config/game_config.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "support/asset_copy.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Continue : public Journey {
 protected:
  void WinAndClaim() {
    Solve();
    Tap("ClaimButton");
  }

  // Edits a copy of the assets and points the launch at it, so it must be called before the game
  // starts.
  void Configure(std::initializer_list<const char*> lines) {
    for (const char* line : lines) _assets.Set("config/game.toml", line);
    _options.Launch.AssetsFolder = _assets.Path();
  }

  AssetCopy _assets;
};

TEST_F(Continue, TheFirstSessionLeadsThroughTheTierBreakAndIsAllThereAfterARestart) {
  Start();
  for (const int tutorialLevel : {0, 1}) {
    WaitForLevel(tutorialLevel);
    EXPECT_FALSE(HasButton("HintButton"));
    Solve();
    WaitForPage("LevelCompletePopup");
    // Escape must not close the popup, as its button is needed right after.
    Game().PressKey(Key::Escape);
    Tap("ContinueButton");
  }
  for (const int level : {2, 3, 4}) {
    WaitForLevel(level);
    EXPECT_TRUE(HasButton("HintButton"));
    WinAndClaim();
  }
  WaitForPage("LevelTierSelectorScreen");
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "LevelTierSelectorScreen"));
  // On the menus no level is being played, so the state has none.
  EXPECT_EQ(State().Level, std::nullopt);
  // Only the three claimed levels pay; the tutorial levels offer no claim. The same 75 must be on
  // the menu after the restart.
  EXPECT_EQ(State().Money, 25 + 20 + 30);

  Tap("BackButton");
  WaitForPage("MainMenu");
  EXPECT_FALSE(HasButton("DailyLevelsButton"));
  EXPECT_FALSE(HasButton("RestartButton"));
  Tap("PlayButton");
  Tap("Tier1");
  Tap("Level5");
  WaitForLevel(5);
  EXPECT_TRUE(HasButton("RestartButton"));
  EXPECT_TRUE(HasButton("HintButton"));

  Start();
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu"));
  EXPECT_EQ(State().Completed, 5);
  EXPECT_THAT(State().Texts, Contains("75"));
}

TEST_F(Continue, AWinThatIsPausedAtOnceStillEndsInOneMainMenu) {
  StartOnLevel(4);
  while (!State().Complete) FoldWell();
  Tap("PauseButton");
  Tap("ClaimButton");
  WaitForPage("LevelTierSelectorScreen");
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "LevelTierSelectorScreen"));
}

TEST_F(Continue, APauseInTheVeryFrameOfThePopupPutsTheMenuBeneathIt) {
  StartOnLevel(2);
  // Read while the button can be found; the press below goes to this position and not to the
  // button's name.
  const Vec2 pause = State().FindButton("PauseButton")->Center;
  while (!State().Complete) FoldWell();
  // A delayed call asks for the popup at the end of one frame, and the next one builds it.
  const auto popups = Contexts::sharedInstance().game().GetGroup(GameMatcher::Modal());
  while (popups.empty()) Game().RunFrames(1);
  Game().MovePointer(InputEvent::Type::PointerDown, pause);
  Game().MovePointer(InputEvent::Type::PointerUp, pause);
  Wait(1);
  // The menu has opened, but the popup on top keeps its claim button within reach and the menu's
  // play button out of it.
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu"));
  EXPECT_TRUE(HasButton("ClaimButton"));
  EXPECT_FALSE(HasButton("PlayButton"));
}

TEST_F(Continue, TapsOnRestartAllThroughTheTierBreakStartNothing) {
  StartOnLevel(4);
  const Vec2 restart = State().FindButton("RestartButton")->Center;
  WinAndClaim();
  // Sixty taps on the place where the button was, spread over the change of pages, in case one of
  // them still reaches it.
  for (int tap = 0; tap < 60; ++tap) Game().Tap(restart);
  Wait(1);
  EXPECT_EQ(State().Level, std::nullopt);
  EXPECT_TRUE(HasButton("Tier1"));
}

TEST_F(Continue, AnInterstitialComesBetweenTwoLevelsOnceItIsDue) {
  StartOnLevel(2);
  // Moves the clock past the time without ads, so that the next win brings an interstitial.
  Game().MoveClock(GameConfig().AdFreeSeconds);
  WinAndClaim();
  WaitForButton("AdCloseButton");
  EXPECT_EQ(State().Ad, "interstitial");
  EXPECT_EQ(State().Level, 2);
  Tap("AdCloseButton");
  WaitForLevel(3);

  // The time without ads has started again, so this win leads straight to the next level and the
  // count stays at 1.
  WinAndClaim();
  WaitForLevel(4);
  EXPECT_EQ(Stored("Tessaro.Ads.InterstitialsSeen"), "1");
}

TEST_F(Continue, TheRatingPromptTakesAnInterstitialsPlaceAndReturnsUntilItIsAnswered) {
  Configure({"RatePopupLevelStart = 8", "RatePopupLevelInterval = 2"});
  StartOnLevel(6);
  Game().MoveClock(GameConfig().AdFreeSeconds);
  WinAndClaim();
  WaitForPage("RateUsPopup");
  // Index 7 is the eighth level, where the prompt is configured to start; with an interval of 2 it
  // returns at index 9.
  EXPECT_EQ(State().Level, 7);
  EXPECT_EQ(State().Ad, std::nullopt);
  Tap("LaterButton");
  // Takes back the earlier shift, so that no interstitial falls due in the rest of the test.
  Game().MoveClock(-GameConfig().AdFreeSeconds);

  WinAndClaim();
  WaitForLevel(8);
  EXPECT_THAT(State().Popups, IsEmpty());
  WinAndClaim();
  Tap("DeclineButton");

  // Index 11 would be the next turn of the prompt, but it has been declined.
  for (const int level : {10, 11}) {
    WinAndClaim();
    WaitForLevel(level);
    EXPECT_THAT(State().Popups, IsEmpty());
  }
}

TEST_F(Continue, TheLastTierStaysLockedUntilASkippedLevelIsMadeUp) {
  // Tier 0 holds levels 0 and 1, tier 1 holds 2 and 3, and tier 2 begins at 4.
  Configure({"LevelTiers = [0, 2, 4]"});
  StartOnLevel(2);
  Tap("SkipButton");
  WatchAd();
  WaitForLevel(3);
  WinAndClaim();
  WaitForPage("LevelTierSelectorScreen");
  // Level 3 is won but level 2 was skipped, so the last tier is not yet offered as a button.
  EXPECT_FALSE(HasButton("Tier2"));

  Tap("Tier1");
  Tap("Level2");
  WaitForLevel(2);
  WinAndClaim();
  WaitForLevel(3);
  Solve();
  // Level 3 was won before, so its popup offers to continue instead of a claim, and the way into
  // the last tier is now open.
  Tap("ContinueButton");
  WaitForLevel(4);
}

TEST_F(Continue, AnotherGameIsAdvertisedAfterEveryFewLevels) {
  Configure({"MinLevelCompleteXpromo = 6", "LevelCompleteXpromoFrequency = 2"});
  StartOnLevel(6);
  for (const int level : {6, 7, 8, 9}) {
    WaitForLevel(level);
    Solve();
    WaitForPage("LevelCompletePopup");
    // Of these four levels only 8 shows the card: two after the minimum of 6, and not at the
    // minimum itself.
    EXPECT_EQ(HasButton("XpromoCard"), level == 8) << level;
    Tap("ClaimButton");
  }
}

}  // namespace
}  // namespace tessaro
