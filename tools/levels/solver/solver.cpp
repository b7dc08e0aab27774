/*
 * Turns the first solution found into swipes, one shape after another.
 */
#include "levels/solver/solver.h"

#include "levels/solver/puzzle.h"

namespace tessaro {

std::optional<std::vector<SolverMove>> SolveLevel(const LevelData& level) {
  const Puzzle puzzle = Puzzle::From(level);
  const std::vector<Solution> solutions = puzzle.FindSolutions(1);
  if (solutions.empty()) return std::nullopt;

  std::vector<SolverMove> moves;
  for (int shape = 0; shape < std::ssize(level.Shapes); ++shape) {
    const Growth::Form& goal = puzzle.Shapes[shape]->Forms()[solutions.front()[shape]];
    // Taken from the level, since the puzzle's cells are shifted.
    const Cell from = *level.Shapes[shape].Tiles.begin();
    // Finishing one shape cannot block the next, as their final forms do not overlap.
    for (const FoldDirection direction : goal.Folds) moves.push_back({shape, from, direction});
  }
  return moves;
}

}  // namespace tessaro
