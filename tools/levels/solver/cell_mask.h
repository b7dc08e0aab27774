#pragma once

#include <bit>
#include <cstdint>

#include "entity_model/game/cells.h"

namespace tessaro {

/// The largest board whose cells are still easy to hit on a phone.
inline constexpr int kMaxBoardWidth = 10;
inline constexpr int kMaxBoardHeight = 12;
inline constexpr int kMaxBoardCells = kMaxBoardWidth * kMaxBoardHeight;

/// A set of cells of such a board, one bit each, which the searches combine millions of times.
__extension__ using CellMask = unsigned __int128;

/// Whether every cell has a bit.
bool FitsMask(const CellSet& cells);

/// Throws `std::out_of_range` when the cells do not fit.
CellMask ToMask(const CellSet& cells);
CellSet ToCells(CellMask mask);

inline CellMask BitMask(int bit) { return CellMask{1} << bit; }
inline bool IsWithin(CellMask part, CellMask whole) { return (part & ~whole) == 0; }

inline int CountCells(CellMask mask) {
  return std::popcount(static_cast<std::uint64_t>(mask)) + std::popcount(static_cast<std::uint64_t>(mask >> 64));
}

/// The mask must not be empty.
inline int FirstBit(CellMask mask) {
  const auto low = static_cast<std::uint64_t>(mask);
  return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(mask >> 64));
}

template <class Visitor>
void ForEachBit(CellMask mask, Visitor visit) {
  for (; mask != 0; mask &= mask - 1) visit(FirstBit(mask));
}

}  // namespace tessaro
