#pragma once

#include <memory>
#include <vector>

#include "levels/solver/growth.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// For each shape, the index of the form in which it ends. Shapes only grow, so the order of play does not matter.
using Solution = std::vector<int>;

/// A level as the searches see it: without its hint.
struct Puzzle {
  CellMask Picture = 0;
  std::vector<std::shared_ptr<const Growth>> Shapes;

  /// The shapes keep their order. Throws `std::out_of_range` when the picture without its margins fits no mask.
  static Puzzle From(const LevelData& level);

  CellMask StartCells() const;

  /// The forms of a shape that lie within the picture and avoid the other shapes' starts.
  std::vector<int> OpenForms(int shape) const;

  /// The ways to cover the picture, but no more than `limit`.
  std::vector<Solution> FindSolutions(std::size_t limit) const;
};

/// The cells, each moved by `offset`.
CellSet Moved(const CellSet& cells, Vec2Int offset);

}  // namespace tessaro
