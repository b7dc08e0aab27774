/*
 * Plays both tutorial levels by swiping and follows their hints by counting the objects named Hand
 * and Fold on show.
 */
#include "puzzle_journey.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using Tutorial = PuzzleJourney;

TEST_F(Tutorial, GuidesANewPlayerThroughFourFoldsAndTakesNoOthers) {
  Start();
  WaitForLevel(0);
  EXPECT_EQ(CountObjects("Hand"), 1);
  EXPECT_EQ(CountObjects("Fold"), 1) << "the ghost";
  // The fold is refused and the shape keeps its one cell. Right then takes it to {1, 1}, and Down
  // mirrors both cells into the lower row.
  Game().Swipe({0, 1}, Down);
  EXPECT_THAT(State().Shapes, ElementsAre(CellSet{{0, 1}}));

  Game().Swipe({0, 1}, Right);
  Game().Swipe({1, 1}, Down);
  Wait(1.2);
  EXPECT_TRUE(State().Complete);
  EXPECT_EQ(CountObjects("Hand") + CountObjects("Fold"), 0);

  Tap("ContinueButton");
  WaitForLevel(1);
  EXPECT_EQ(CountObjects("Hand"), 1);
  Game().Swipe({0, 1}, Right);
  EXPECT_NE(Stored("TutorialComplete"), "1");
  Game().Swipe({3, 1}, Down);
  WaitForButton("ContinueButton");
  EXPECT_EQ(Stored("TutorialComplete"), "1");
  EXPECT_EQ(State().Completed, 2);
}

TEST_F(Tutorial, CanBeSwipedPastFromBesideTheShapeAndTakesItsGhostAlong) {
  StartOnLevel(1);
  Game().Tap(Game().CellOnScreen({0, 1}));
  // The shape fills {0, 1} and {1, 1}, so this swipe starts outside it. The ghost outlasts one
  // such swipe but not two.
  Game().Swipe({3, 0}, Left);
  Wait(2);
  EXPECT_EQ(CountObjects("Fold"), 1);
  Game().Swipe({3, 0}, Left);
  Wait(2);
  EXPECT_FALSE(State().Complete);
  EXPECT_EQ(CountObjects("Hand") + CountObjects("Fold"), 0);
}

}  // namespace
}  // namespace tessaro
