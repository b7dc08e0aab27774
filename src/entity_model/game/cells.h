#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace tessaro {

/// A square of the board: x is its column, y its row, counted upward.
using Cell = Vec2Int;

/// Orders cells row by row from the bottom, each row from the left.
struct CellOrder {
  bool operator()(Cell a, Cell b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

/// A set of cells, such as a shape or a picture. It always iterates in `CellOrder`.
class CellSet {
 public:
  using value_type = Cell;
  using const_iterator = std::vector<Cell>::const_iterator;

  CellSet() = default;
  CellSet(std::initializer_list<Cell> cells) : CellSet(std::vector<Cell>(cells)) {}
  /// Takes cells in any order, repeated or not.
  explicit CellSet(std::vector<Cell> cells);

  bool contains(Cell cell) const { return std::binary_search(begin(), end(), cell, CellOrder()); }
  bool empty() const { return _cells.empty(); }
  std::size_t size() const { return _cells.size(); }
  const_iterator begin() const { return _cells.begin(); }
  const_iterator end() const { return _cells.end(); }

  void insert(Cell cell);
  void insert(const CellSet& cells);

  bool operator==(const CellSet&) const = default;

 private:
  std::vector<Cell> _cells;
};

}  // namespace tessaro
