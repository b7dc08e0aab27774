/*
 * Keeps the cells sorted and unique, which searching, merging and comparing rely on.
 */
#include "entity_model/game/cells.h"

#include <iterator>

namespace tessaro {

CellSet::CellSet(std::vector<Cell> cells) : _cells(std::move(cells)) {
  std::sort(_cells.begin(), _cells.end(), CellOrder());
  // Only neighbours are compared, so the sort must come first.
  _cells.erase(std::unique(_cells.begin(), _cells.end()), _cells.end());
}

void CellSet::insert(Cell cell) {
  const auto place = std::lower_bound(begin(), end(), cell, CellOrder());
  if (place == end() || *place != cell) _cells.insert(place, cell);
}

void CellSet::insert(const CellSet& cells) {
  // The union cannot be written over its own inputs, so it gets a new vector.
  std::vector<Cell> both;
  both.reserve(size() + cells.size());
  std::set_union(begin(), end(), cells.begin(), cells.end(), std::back_inserter(both), CellOrder());
  _cells = std::move(both);
}

}  // namespace tessaro
