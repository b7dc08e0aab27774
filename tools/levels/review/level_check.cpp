/*
 * Looks for the first reason to reject a level: a board too large, no way to win, or a faulty
 * hint. A win counts only when the solver finds moves and replaying them with TryFold covers the
 * board. The hint check reuses that test on a small board for each shape.
 */
#include "levels/review/level_check.h"

#include <fmt/format.h>

#include "levels/solver/cell_mask.h"
#include "levels/solver/solver.h"
#include "puzzle/rules/bounds.h"
#include "puzzle/rules/fold.h"

namespace tessaro {
namespace {

/// Plays the moves with the game's own rule, which has the last word over the solver.
bool Wins(const LevelData& level, const std::vector<SolverMove>& moves) {
  std::vector<LevelShapeCells> shapes = level.Shapes;
  Board board{level.LevelTiles};
  // The board points at the tiles in shapes, so each fold stored below shows on the board at once.
  // The vector must not grow after this.
  for (const LevelShapeCells& shape : shapes) board.Shapes.push_back(&shape.Tiles);
  for (const SolverMove& move : moves) {
    const FoldResult result = TryFold(shapes[move.Shape].Tiles, move.Direction, board);
    if (!result.Success) return false;
    shapes[move.Shape].Tiles = result.Tiles;
  }
  return board.IsCovered();
}

bool CanBeWon(const LevelData& level) {
  const auto moves = SolveLevel(level);
  return moves && Wins(level, *moves);
}

std::optional<std::string> FindHintFault(const LevelData& level) {
  CellSet hinted;
  for (const LevelShapeCells& shape : level.Shapes) {
    const auto hint = std::ranges::find(level.SolvedShapes, shape.ColorIndex, &LevelShapeCells::ColorIndex);
    if (hint == level.SolvedShapes.end()) return fmt::format("the hint never folds shape {}", shape.ColorIndex);

    CellSet goal = shape.Tiles;
    goal.insert(hint->Tiles);
    // The board is just the start and its hint, with no other shape on it. Two start cells and two
    // hinted ones make a board of four, which this shape must fill alone.
    if (!CanBeWon({goal, {shape}})) return fmt::format("shape {} cannot fold into its hint", shape.ColorIndex);
    hinted.insert(goal);
  }
  if (hinted != level.LevelTiles) return "the hint leaves cells uncovered";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindLevelFault(const LevelData& level) {
  const Vec2Int size = GetBounds(level.LevelTiles).Size() + 1;
  if (size.x > kMaxBoardWidth || size.y > kMaxBoardHeight) {
    return fmt::format("the board is {} x {}, more than {} x {}", size.x, size.y, kMaxBoardWidth, kMaxBoardHeight);
  }
  // Comes after the size check, so the solver is only given boards within the limits.
  if (!CanBeWon(level)) return "the level cannot be won";
  return FindHintFault(level);
}

}  // namespace tessaro
