/*
 * Measures and places equal cells from the style alone; the items matter only by their number and
 * order.
 */
#include "engine/layout/grid_layout.h"

namespace tessaro {

namespace {

// The last cell has no spacing after it: 3 cells of 10 with spacing 2 span 34.
float Span(int cells, float cellSize, float spacing) {
  return cells > 0 ? static_cast<float>(cells) * (cellSize + spacing) - spacing : 0;
}

}  // namespace

float GridLayout::PreferredWidth() const {
  return Span(_style.Columns, _style.CellSize.x, _style.Spacing.x) + _style.Padding.Total().x;
}

float GridLayout::PreferredHeight(float /*width*/) const {
  int items = 0;
  ForEachItem([&](const Object&) { ++items; });
  // Rounds up, so 7 items in 3 columns need 3 rows. Columns must be at least 1.
  const int rows = (items + _style.Columns - 1) / _style.Columns;
  return Span(rows, _style.CellSize.y, _style.Spacing.y) + _style.Padding.Total().y;
}

void GridLayout::Arrange(Vec2 size) {
  // The preferred width includes the padding, so only the room beyond it is halved. A width of 100
  // with 80 preferred and a left padding of 5 starts at 15.
  const Vec2 corner(_style.Padding.Left + (size.x - PreferredWidth()) / 2, _style.Padding.Top);
  int index = 0;
  ForEachItem([&](Object& item) {
    const Vec2 cell(index % _style.Columns, index / _style.Columns);
    Place(item, corner + cell * (_style.CellSize + _style.Spacing), _style.CellSize);
    ++index;
  });
}

}  // namespace tessaro
