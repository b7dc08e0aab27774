/*
 * Answers from the cell sets at each call and caches nothing.
 */
#include "puzzle/rules/board.h"

#include <algorithm>

namespace tessaro {

bool Board::IsFree(Cell cell) const {
  return Picture.contains(cell) &&
         std::ranges::none_of(Shapes, [cell](const CellSet* shape) { return shape->contains(cell); });
}

bool Board::IsCovered() const {
  // A picture without cells counts as covered.
  return std::ranges::none_of(Picture, [this](Cell cell) { return IsFree(cell); });
}

}  // namespace tessaro
