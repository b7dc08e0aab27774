/*
 * Rates a level by solving it, estimating the luck from the solutions found, and measuring the
 * final forms in the first of them.
 */
#include "levels/solver/rating.h"

#include "levels/solver/luck.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

// The search stops here, so a count of 1000 means at least that many.
constexpr std::size_t kMaxSolutions = 1000;
constexpr int kGames = 500;

}  // namespace

Rating RateLevel(const LevelData& level) {
  const Puzzle puzzle = Puzzle::From(level);
  const std::vector<Solution> solutions = puzzle.FindSolutions(kMaxSolutions);
  if (solutions.empty()) return {};

  // The fixed seed makes the estimate repeatable.
  Dice dice(0);
  Rating rating{.Solutions = static_cast<int>(solutions.size()),
                .Luck = EstimateLuck(puzzle, solutions, kGames, dice),
                .Shapes = static_cast<int>(level.Shapes.size())};
  for (int shape = 0; shape < rating.Shapes; ++shape) {
    const Growth::Form& form = puzzle.Shapes[shape]->Forms()[solutions.front()[shape]];
    rating.Folds += static_cast<int>(form.Folds.size());
    if (!IsRectangle(ToCells(form.Cells))) ++rating.BentShapes;
    if (CountCells(form.Cells) == 2) ++rating.Dominoes;
  }
  return rating;
}

bool IsRectangle(const CellSet& cells) {
  const Vec2Int size = GetBounds(cells).Size() + 1;
  // Three cells in an L have a 2 x 2 box, and 4 is not 3.
  return size.x * size.y == std::ssize(cells);
}

}  // namespace tessaro
