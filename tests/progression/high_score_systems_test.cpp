/*
 * Checks that the high score follows the largest score of a run, not the latest, and outlasts a
 * restart.
 */
#include "progression/levels/high_score_systems.h"

#include "app/shell_fixture.h"

namespace tessaro {
namespace {

using HighScoreSystemsTest = ShellFixture;

TEST_F(HighScoreSystemsTest, TheBestScoreIsKeptAcrossRuns) {
  AddSystems<HighScoreSystem, HighScoreUserDataSystem>();
  EXPECT_EQ(State().gameState().highScore().Value, 0);
  for (const int score : {3, 8, 5}) {
    State().gameState().ReplaceScore(score);
    RunFrames();
  }

  Restart();
  // HighScoreSystem is left out here, so the 8 has to come from the store.
  AddSystems<HighScoreUserDataSystem>();
  EXPECT_EQ(State().gameState().highScore().Value, 8);
}

}  // namespace
}  // namespace tessaro
