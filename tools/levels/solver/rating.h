#pragma once

#include "puzzle/levels/level_data.h"

namespace tessaro {

/// How hard a level is. The counts of folds and shapes are those of its first solution.
struct Rating {
  int Solutions = 0;
  /// The share of games that uniformly random legal folds win.
  double Luck = 0;
  int Shapes = 0;
  int Folds = 0;
  /// Shapes that end as something other than a rectangle.
  int BentShapes = 0;
  /// Single cells that fold only once, which is padding.
  int Dominoes = 0;
};

/// The same for the same level, every time. Throws `std::out_of_range` for a board larger than 10 x 12.
Rating RateLevel(const LevelData& level);

bool IsRectangle(const CellSet& cells);

}  // namespace tessaro
