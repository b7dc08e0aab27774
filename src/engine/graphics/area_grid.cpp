/*
 * Turns added rectangles into marks on cells, then sweeps the marks row by row into areas. `Reset`
 * must come first, since it sizes the grid. `Cover` leaves the marks as they are, so more can be
 * added afterwards.
 */
#include "engine/graphics/area_grid.h"

#include <algorithm>

namespace tessaro {

void AreaGrid::Reset(Vec2Int screenSize) {
  _screenSize = screenSize;
  // Rounds up, so a partial cell at the edge counts: a width of 20 gives (20 + 7) / 8 = 3 cells.
  _cells = (glm::max(screenSize, 0) + kCellSide - 1) / kCellSide;
  _isMarked.assign(static_cast<std::size_t>(_cells.x) * _cells.y, 0);
}

void AreaGrid::Add(const PixelRect& rect) {
  const PixelRect within = Intersection(rect, {Vec2Int(0), _screenSize});
  if (within.IsEmpty()) return;
  const Vec2Int first = within.Min / kCellSide;
  // `Max` is exclusive: one of 16 ends in cell 15 / 8 = 1, not in cell 2.
  const Vec2Int last = (within.Max - 1) / kCellSide;
  for (int y = first.y; y <= last.y; ++y) {
    std::fill_n(_isMarked.begin() + y * _cells.x + first.x, last.x - first.x + 1, 1);
  }
}

void AreaGrid::Cover(std::vector<PixelRect>& areas) {
  // Runs of marked cells in each row, each continuing the area above it when that spans exactly the same columns.
  areas.clear();
  _rowAbove.clear();
  for (int y = 0; y < _cells.y; ++y) {
    _row.clear();
    // Both rows run from left to right, so `above` only moves forward within a row.
    std::size_t above = 0;
    for (int x = 0; x < _cells.x; ++x) {
      if (!IsMarked(x, y)) continue;
      const int start = x;
      while (x < _cells.x && IsMarked(x, y)) ++x;
      const PixelRect run{Vec2Int(start, y) * kCellSide, glm::min(Vec2Int(x, y + 1) * kCellSide, _screenSize)};

      while (above < _rowAbove.size() && areas[_rowAbove[above]].Min.x < run.Min.x) ++above;
      if (above < _rowAbove.size() && areas[_rowAbove[above]].Min.x == run.Min.x &&
          areas[_rowAbove[above]].Max.x == run.Max.x) {
        areas[_rowAbove[above]].Max.y = run.Max.y;
        _row.push_back(_rowAbove[above++]);
      } else {
        _row.push_back(areas.size());
        areas.push_back(run);
      }
    }
    std::swap(_row, _rowAbove);
  }
}

}  // namespace tessaro
