#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace tessaro {

/// Gathers rectangles on a coarse grid over the screen, and covers them with a few rectangles that do not overlap.
/// Each drawing call costs something of its own, so many small areas cost more than a few that are a little larger.
class AreaGrid {
 public:
  static constexpr int kCellSide = 8;

  /// Empties the grid.
  void Reset(Vec2Int screenSize);
  void Add(const PixelRect& rect);

  /// Replaces `areas` with rectangles, within the screen, that cover every cell that was added to.
  void Cover(std::vector<PixelRect>& areas);

 private:
  bool IsMarked(int x, int y) const { return _isMarked[y * _cells.x + x] != 0; }

  Vec2Int _screenSize{0};
  Vec2Int _cells{0};
  std::vector<std::uint8_t> _isMarked;
  // The areas that reach the row before and the current one, from left to right.
  std::vector<std::size_t> _rowAbove;
  std::vector<std::size_t> _row;
};

}  // namespace tessaro
