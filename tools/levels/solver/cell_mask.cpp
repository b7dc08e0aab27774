/*
 * Converts between cell sets and masks, row by row: cell (3, 2) is bit 2 * 10 + 3 = 23, and 23
 * gives back 23 % 10 and 23 / 10.
 */
#include "levels/solver/cell_mask.h"

#include <stdexcept>

namespace tessaro {

bool FitsMask(const CellSet& cells) {
  return std::ranges::all_of(cells, [](Cell cell) {
    return cell.x >= 0 && cell.x < kMaxBoardWidth && cell.y >= 0 && cell.y < kMaxBoardHeight;
  });
}

CellMask ToMask(const CellSet& cells) {
  // Without this check (10, 0) would share bit 10 with (0, 1).
  if (!FitsMask(cells)) throw std::out_of_range("The board is too large for the solver");
  CellMask mask = 0;
  for (const Cell cell : cells) mask |= BitMask(cell.y * kMaxBoardWidth + cell.x);
  return mask;
}

CellSet ToCells(CellMask mask) {
  CellSet cells;
  ForEachBit(mask, [&](int bit) { cells.insert(Cell(bit % kMaxBoardWidth, bit / kMaxBoardWidth)); });
  return cells;
}

}  // namespace tessaro
