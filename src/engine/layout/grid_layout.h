#pragma once

#include "engine/layout/layout.h"

namespace tessaro {

struct GridLayoutStyle {
  int Columns = 1;
  Vec2 CellSize{0};
  Vec2 Spacing{0};
  Insets Padding;
};

/// Equal cells, filled row by row from the top left. The columns as a whole are centred.
class GridLayout : public Layout {
 public:
  explicit GridLayout(GridLayoutStyle style) : _style(style) {}

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange(Vec2 size) override;

 private:
  GridLayoutStyle _style;
};

}  // namespace tessaro
