/*
 * Plays daily levels from the menu button through to their popups, across days, restarts and ads.
 * Time passes either by staying away from a running game or by starting again with another clock.
 * Coming back after a day also brings the login gift, which has to be dismissed before the menu
 * can be tapped.
 */
#include "engine/storage/preferences.h"
#include "journeys/active_objects.h"
#include "journeys/journey.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;

constexpr double kDaySeconds = 24 * 3600;
constexpr auto kOfferCaption = "New daily puzzle!";

class DailyLevels : public Journey {
 protected:
  DailyLevels() { SaveCompletedLevels(7); }

  void Win(int level, const std::string& popup = "DailyLevelCompletePopup") {
    WaitForLevel(level, true);
    Solve();
    WaitForPage(popup);
  }

  void BackToTheMenu() {
    Tap("BackToRegularGameButton");
    WaitForPage("MainMenu");
  }

  // The caption and the bubble must agree whatever the caller expects, so each question about the
  // offer checks both.
  bool IsOffered() const {
    const bool saysSo = std::ranges::count(State().Texts, kOfferCaption) > 0;
    EXPECT_EQ(HasBubble("DailyLevelsButton"), saysSo);
    return saysSo;
  }

  void DismissLoginGift() {
    WaitForPage("LoginGiftPopup");
    Tap("BackButton");
    Wait(1);
  }
};

TEST_F(DailyLevels, EachOfThreeDaysBringsOneLevelAndAnotherForAVideo) {
  Start();
  EXPECT_TRUE(IsOffered());
  Tap("DailyLevelsButton");
  Win(0);
  Tap("SkipOneDayButton");
  WatchAd();
  Win(1);
  EXPECT_FALSE(HasButton("SkipOneDayButton"));
  BackToTheMenu();
  EXPECT_FALSE(IsOffered());

  StayAway(kDaySeconds);
  DismissLoginGift();
  EXPECT_TRUE(IsOffered());
  Tap("DailyLevelsButton");
  Win(2);
  // The second day ends with level 2 alone: breaking off the video forfeits the extra level, and
  // the chance does not come back.
  Tap("SkipOneDayButton");
  AbandonAd();
  EXPECT_FALSE(HasButton("SkipOneDayButton"));
  BackToTheMenu();

  _options.Time = *ParseIsoTime("2026-03-06T23:00:00Z");
  Start();
  DismissLoginGift();
  EXPECT_FALSE(IsOffered());

  // Only 70 minutes after the last start, yet a level is offered. A new date brings it, not a full
  // day of waiting.
  _options.Time = *ParseIsoTime("2026-03-07T00:10:00Z");
  Start();
  DismissLoginGift();
  Tap("DailyLevelsButton");
  Win(3);
  EXPECT_TRUE(HasButton("SkipOneDayButton"));
  EXPECT_EQ(Stored("DailyLevelDay"), "3");
  // Daily wins leave the count of regular levels as it was saved.
  EXPECT_EQ(State().Completed, 7);
  // The journal spans the restarts, so it holds the wins of levels 0, 1, 2 and 3.
  EXPECT_THAT(ReadEvents(_data.Path()), Contains(testing::StartsWith("firebase daily_level_complete")).Times(4));
}

TEST_F(DailyLevels, ADailyLevelHasUndoAndRestartButNoHintOrSkip) {
  Start();
  Tap("DailyLevelsButton");
  WaitForLevel(0, true);
  const std::vector<CellSet> start = State().Shapes;
  EXPECT_THAT(State().Texts, Contains("Daily 1"));
  // Without a move first, the restart below would have nothing to take back.
  FoldWell();
  WaitForButton("UndoButton");
  EXPECT_FALSE(HasButton("HintButton"));
  EXPECT_FALSE(HasButton("SkipButton"));

  Tap("RestartButton");
  Wait(1);
  EXPECT_TRUE(State().Daily);
  EXPECT_EQ(State().Shapes, start);
}

TEST_F(DailyLevels, WithoutAnOfferTheButtonListsPastLevelsWhoseReplayKeepsTheRecord) {
  // The key holds the last daily level won, so 1 makes level 2 the next.
  Save([](Preferences& saved) { saved.SetInt("DailyLevelDay", 1); });
  Start();
  Tap("DailyLevelsButton");
  Win(2);
  BackToTheMenu();
  Tap("DailyLevelsButton");
  WaitForPage("DailyLevelSelectorScreen");
  EXPECT_TRUE(HasButton("DailyLevel2"));
  EXPECT_FALSE(HasButton("DailyLevel3"));

  Tap("DailyLevel0");
  Win(0);
  // Winning level 0 again must not turn the record back from 2.
  EXPECT_EQ(Stored("DailyLevelDay"), "2");
}

TEST_F(DailyLevels, AMissingVideoLeavesTheExtraLevelOnOffer) {
  _options.Launch.Ads = AdsMode::None;
  Start();
  Tap("DailyLevelsButton");
  Win(0);
  Tap("SkipOneDayButton");
  // Without ads the request ends in a message. Once that is closed, the button must return.
  Tap("OkButton");
  WaitForButton("SkipOneDayButton");
  EXPECT_EQ(State().Level, 0);
}

TEST_F(DailyLevels, AfterTheLastOneNothingMoreIsOffered) {
  Save([](Preferences& saved) { saved.SetInt("DailyLevelDay", 58); });
  Start();
  Tap("DailyLevelsButton");
  Win(59, "AllDailyLevelCompletePopup");
  EXPECT_FALSE(HasButton("SkipOneDayButton"));
  BackToTheMenu();

  StayAway(kDaySeconds);
  DismissLoginGift();
  Tap("DailyLevelsButton");
  WaitForButton("DailyLevel59");
}

}  // namespace
}  // namespace tessaro
