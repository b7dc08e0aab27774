#pragma once

#include <optional>
#include <vector>

#include "entity_model/game/fold_direction.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// One swipe of a solution.
struct SolverMove {
  /// An index into `LevelData::Shapes`.
  int Shape = 0;
  /// A cell on which that shape lies from the start, and so a place to swipe from.
  Cell From{0};
  FoldDirection Direction = FoldDirection::Right;
};

/// Folds that win the level, found from `LevelTiles` and `Shapes` alone; nothing when it cannot be won.
/// Throws `std::out_of_range` for a board larger than 10 x 12.
std::optional<std::vector<SolverMove>> SolveLevel(const LevelData& level);

}  // namespace tessaro
