/*
 * Tests the solver on boards small enough to work out by hand, and its luck rating against random
 * play. Luck is taken as the share of games won by picking any possible fold each time, which the
 * helper simulates until no fold is left.
 */
#include "levels/solver/solver.h"

#include <gtest/gtest.h>

#include "levels/design/picture.h"
#include "levels/solver/dice.h"
#include "levels/solver/rating.h"
#include "puzzle/rules/fold.h"

namespace tessaro {
namespace {

LevelData Level(const std::vector<std::string>& rows) { return Picture::Parse(rows).ToLevel(); }

bool RandomPlayWins(LevelData level, Dice& dice) {
  Board board{level.LevelTiles};
  // The board points at the tiles inside the local copy of the level. A fold written back to them
  // is therefore seen by the next check, and the shapes must not be moved meanwhile.
  for (const LevelShapeCells& shape : level.Shapes) board.Shapes.push_back(&shape.Tiles);
  while (true) {
    std::vector<std::pair<CellSet*, FoldDirection>> moves;
    for (LevelShapeCells& shape : level.Shapes) {
      for (const FoldDirection direction : kFoldDirections) {
        if (CanFold(shape.Tiles, direction, board)) moves.emplace_back(&shape.Tiles, direction);
      }
    }
    // A covered board has no free cell to fold into, so a win ends here just as a dead end does.
    if (moves.empty()) return board.IsCovered();
    const auto [tiles, direction] = dice.Pick(moves);
    *tiles = TryFold(*tiles, direction, board).Tiles;
  }
}

TEST(Solver, GivesSwipesInTheCoordinatesOfTheImage) {
  // A is in column 13 of the upper row, which has y 1. It must fold left, because B can reach the
  // cell between them only by folding left itself. The empty columns still count in the
  // coordinates.
  const auto moves = SolveLevel(Level({"............#A#B", "................"}));
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->size(), 2U);
  EXPECT_EQ(moves->at(0).From, Cell(13, 1));
  EXPECT_EQ(moves->at(0).Direction, FoldDirection::Left);
  EXPECT_EQ(moves->at(1).Shape, 1);
  EXPECT_EQ(moves->at(1).Direction, FoldDirection::Left);
}

TEST(Solver, CountsSolutions) {
  EXPECT_FALSE(SolveLevel(Level({"#A#"})));
  EXPECT_EQ(RateLevel(Level({"#A#"})).Solutions, 0);
  EXPECT_EQ(RateLevel(Level({"A#", "##"})).Solutions, 1) << "the order of folds makes no second solution";
  // Either both shapes fold sideways and fill the rows, or both fold up and down and fill the
  // columns.
  EXPECT_EQ(RateLevel(Level({"A#", "#B"})).Solutions, 2);
}

TEST(Solver, RatesLuckAsRandomPlayFindsIt) {
  constexpr int kGames = 2000;
  const std::vector<std::string> levels[] = {
      {"#A#B"}, {"A###", "####", "####", "###B"}, {"#A##", "##B#", "C###", "###D"}, {".A#.", "AA##", "#B#C"}};
  Dice dice(1);
  for (const auto& rows : levels) {
    int wins = 0;
    for (int game = 0; game < kGames; ++game) wins += RandomPlayWins(Level(rows), dice) ? 1 : 0;
    EXPECT_GT(wins, 0) << rows.front();
    // In "#A#B" one of the three first folds, A to the right, loses, so about two thirds of the
    // games are won. Over 2000 games chance moves the share by about 0.01, which leaves 0.03 as a
    // fair margin, and the fixed seed makes the run repeatable.
    EXPECT_NEAR(RateLevel(Level(rows)).Luck, 1.0 * wins / kGames, 0.03) << rows.front();
  }
}

}  // namespace
}  // namespace tessaro
