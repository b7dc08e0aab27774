#pragma once

#include "engine/layout/layout.h"

namespace tessaro {

enum class Axis { Horizontal, Vertical };

/// The left or top, the middle, the right or bottom.
enum class Align { Start, Center, End };

struct LinearLayoutStyle {
  float Spacing = 0;
  Insets Padding;
  /// Where the items stand when they leave room and none is flexible.
  Align Along = Align::Center;
  /// Where an item with a fixed size across stands. The others are stretched.
  Align Across = Align::Center;
};

/// A row from left to right, or a column from top to bottom. Flexible items share the room that the others leave; when
/// there is too little, the items without a fixed size shrink.
class LinearLayout : public Layout {
 public:
  explicit LinearLayout(Axis axis, LinearLayoutStyle style = {}) : _axis(axis), _style(style) {}

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange(Vec2 size) override;

 private:
  /// Calls `visit(item, offset, length)` with each item's place along the axis, inside the padding.
  template <class Visit>
  void Distribute(Vec2 room, const Visit& visit) const;

  /// The sum of the items' lengths and the gaps between them.
  template <class Measure>
  float LengthInLine(const Measure& measure) const;

  Axis _axis;
  LinearLayoutStyle _style;
};

}  // namespace tessaro
