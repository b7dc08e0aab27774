/*
 * Tests the buttons around the board during a level: hint, skip, undo, restart and pause. Most
 * tests take a snapshot of the fresh or folded board, press a button, let its video or animation
 * run, and compare the board, the buttons and the stored values with that snapshot. Where a video
 * is involved, it is usually abandoned once and watched once, because only a whole video may have
 * an effect.
 */
#include "app/config/game_config.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "puzzle/levels/level_service.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kLevel = 7;

class InGame : public Journey {
 protected:
  // Reads the flag from the shared contexts of the running game.
  static bool IsHintShown() { return Contexts::sharedInstance().game().isShowHint(); }

  void PauseAndResume() {
    Tap("PauseButton");
    WaitForButton("PlayButton");
    Game().Tap("PlayButton");
    Wait(2);
  }

  void FoldAndUndo() {
    FoldWell();
    Tap("UndoButton");
    Wait(0.5);
  }
};

TEST_F(InGame, AHintTakesAWholeVideoAndStaysUntilTheLevelIsWon) {
  StartOnLevel(kLevel);
  const std::vector<CellSet> start = State().Shapes;
  FoldWell();
  Tap("HintButton");
  AbandonAd();
  EXPECT_FALSE(IsHintShown());
  // The abandoned video leaves the fold in place; only the watched one below puts the board back
  // to its start.
  EXPECT_NE(State().Shapes, start);

  Tap("HintButton");
  WatchAd();
  Wait(1);
  EXPECT_TRUE(IsHintShown());
  EXPECT_EQ(State().Shapes, start);
  EXPECT_FALSE(HasButton("HintButton"));

  // Restarting does not cost the hint: it stays shown and stored until the level is won, which
  // writes "0" over the "1".
  Tap("RestartButton");
  Wait(1);
  EXPECT_TRUE(IsHintShown());
  EXPECT_FALSE(HasButton("HintButton"));
  EXPECT_EQ(Stored("ActiveHintForLevel_7"), "1");

  Solve();
  Tap("ClaimButton");
  WaitForLevel(kLevel + 1);
  EXPECT_EQ(Stored("ActiveHintForLevel_7"), "0");
  EXPECT_FALSE(IsHintShown());
  EXPECT_TRUE(HasButton("HintButton"));
}

TEST_F(InGame, ASkipMovesOnWithoutCompletingAndAnAbandonedOneWaitsForTheNextStart) {
  StartOnLevel(kLevel);
  Tap("SkipButton");
  AbandonAd();
  EXPECT_EQ(State().Level, kLevel);
  // After an abandoned video the button stays away until the level is restarted.
  EXPECT_FALSE(HasButton("SkipButton"));

  Tap("RestartButton");
  Tap("SkipButton");
  WatchAd();
  WaitForLevel(kLevel + 1);
  // Still 7, for levels 0 to 6: the skipped level does not count as completed.
  EXPECT_EQ(State().Completed, kLevel);
  EXPECT_THAT(ReadEvents(_data.Path()), Contains(R"(firebase skip_level {"level":7})").Times(1));
}

TEST_F(InGame, UndoUsesUpChargesWhichAVideoOrTheNextLaunchRefills) {
  StartOnLevel(kLevel);
  const int charges = GameConfig().UndoRefillCount;
  const std::vector<CellSet> start = State().Shapes;
  // On an untouched board with charges left there is nothing to undo, so the button is hidden.
  EXPECT_FALSE(HasButton("UndoButton"));
  for (int left = charges; left > 0; --left) {
    EXPECT_THAT(State().Texts, Contains(std::to_string(left)));
    FoldAndUndo();
    EXPECT_EQ(State().Shapes, start);
  }
  // With no charges left the button stays even though the board is back at its start, because it
  // now offers the refill.
  EXPECT_THAT(State().Texts, Contains("+"));

  Tap("UndoButton");
  AbandonAd();
  EXPECT_EQ(State().Undos, 0);
  Tap("UndoButton");
  WatchAd();
  WaitForText(std::to_string(charges));
  EXPECT_FALSE(HasButton("UndoButton"));

  FoldAndUndo();
  EXPECT_EQ(State().Undos, charges - 1);
  // One charge was just used, so a full count shows that the launch refills it.
  Start();
  EXPECT_EQ(State().Undos, charges);
}

TEST_F(InGame, WithoutAVideoTheButtonsApologiseAndStayUsable) {
  _options.Launch.Ads = AdsMode::None;
  StartOnLevel(kLevel);
  for (const std::string_view button : {"HintButton", "SkipButton"}) {
    Tap(button);
    // The apology must be closed before the button can be expected back.
    Tap("OkButton");
    WaitForButton(button);
  }
  EXPECT_EQ(State().Level, kLevel);
  EXPECT_FALSE(IsHintShown());
}

TEST_F(InGame, ALostBoardSaysSoAndCallsForARestart) {
  StartOnLevel(kLevel);
  const Snapshot fresh = State();
  Lose();
  WaitForText("No more moves");
  EXPECT_THAT(State().Texts, Contains("Try again"));
  EXPECT_FALSE(HasButton("SkipButton"));

  Tap("RestartButton");
  Wait(0.7);
  EXPECT_EQ(State().Shapes, fresh.Shapes);
  EXPECT_THAT(State().Texts, testing::UnorderedElementsAreArray(fresh.Texts));
  // Outlasts the animations that the loss set off: the restart button must return to its old size
  // and no tween may be left running.
  Wait(3);
  EXPECT_EQ(State().FindButton("RestartButton")->Size, fresh.FindButton("RestartButton")->Size);
  EXPECT_EQ(State().Tweens, 0);
}

TEST_F(InGame, AnUndoTakesTheLossBack) {
  StartOnLevel(kLevel);
  Lose();
  Tap("UndoButton");
  Wait(1.2);
  EXPECT_FALSE(State().Failed);
  EXPECT_THAT(State().Texts, Not(Contains(testing::AnyOf("No more moves", "Try again"))));
}

TEST_F(InGame, ImpatientTapsRestartOnceAndShowOneInterstitial) {
  StartOnLevel(kLevel);
  Game().MoveClock(GameConfig().AdFreeSeconds);
  // The position is kept because the later taps may come when the button can no longer be found.
  const Vec2 restart = State().FindButton("RestartButton")->Center;
  for (int tap = 0; tap < 3; ++tap) Game().Tap(restart);
  EXPECT_THAT(State().Buttons, testing::IsEmpty());
  WatchAd();
  WaitForLevel(kLevel);
  EXPECT_EQ(Stored("Tessaro.Ads.InterstitialsSeen"), "1");
  // Three taps, but a single retry is recorded, just as a single interstitial is counted.
  EXPECT_THAT(ReadEvents(_data.Path()), Contains(HasSubstr("firebase retry")).Times(1));
}

TEST_F(InGame, APauseKeepsTheBoardAndBringsTheBarsBackHoweverShortItIs) {
  StartOnLevel(kLevel);
  FoldWell();
  const std::vector<CellSet> folded = State().Shapes;
  // The second pause follows directly on the first, so bars still on their way back would be
  // caught.
  for (int pause = 0; pause < 2; ++pause) {
    PauseAndResume();
    EXPECT_EQ(State().Shapes, folded);
    for (const std::string_view button : {"PauseButton", "RestartButton", "UndoButton", "HintButton", "SkipButton"}) {
      EXPECT_TRUE(HasButton(button)) << button;
    }
  }
}

TEST_F(InGame, TheLastLevelCannotBeSkippedEvenWhenAPauseHasShownTheBar) {
  Start();
  // The count is read during a first run, which is quit before the game starts again on the last
  // level.
  const int last = LevelService::LevelCount() - 1;
  Quit();
  StartOnLevel(last);
  EXPECT_FALSE(HasButton("HintButton"));
  PauseAndResume();
  // The pause brings back the bar with the hint button, which was hidden at the start; the skip
  // button must not come with it, as no level follows.
  EXPECT_TRUE(HasButton("HintButton"));
  EXPECT_FALSE(HasButton("SkipButton"));

  Solve();
  WaitForPage("AllLevelsCompletePopup");
  Tap("ClaimButton");
  // After the last level the game goes round to the first, while the completed count stays at the
  // full number of levels.
  WaitForLevel(0);
  EXPECT_EQ(State().Completed, last + 1);
}

}  // namespace
}  // namespace tessaro
