/*
 * Grows a rectangle over the cells, one coordinate at a time.
 */
#include "puzzle/rules/bounds.h"

namespace tessaro {

CellBounds GetBounds(const CellSet& cells) {
  if (cells.empty()) return {};
  // Starting at a real cell keeps the origin out of the result.
  CellBounds bounds{*cells.begin(), *cells.begin()};
  for (const Cell cell : cells) bounds = {glm::min(bounds.Min, cell), glm::max(bounds.Max, cell)};
  return bounds;
}

}  // namespace tessaro
