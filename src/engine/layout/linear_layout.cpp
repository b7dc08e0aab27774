/*
 * Lays items out along one axis, with one calculation behind both measuring and placing.
 * Distribute gives each item a starting length, then spreads spare room over the flexible items or
 * takes missing room from those without a fixed size. Arrange places the items by its result, and
 * a row's preferred height runs it as well, because an item's height can depend on the width it
 * ends up with.
 */
#include "engine/layout/linear_layout.h"

#include <algorithm>
#include <utility>

#include "engine/layout/layout_element.h"

namespace tessaro {

namespace {

std::optional<float> FixedSize(const Object& item, Axis axis) {
  const auto* element = item.Get<LayoutElement>();
  if (element == nullptr) return std::nullopt;
  return axis == Axis::Horizontal ? element->PreferredWidth() : element->PreferredHeight();
}

float Flexibility(const Object& item) {
  const auto* element = item.Get<LayoutElement>();
  return element != nullptr ? element->Flexibility() : 0;
}

// An item is measured at the width that Arrange will give it: its fixed width, or else the whole
// column.
float HeightInColumn(const Object& item, float columnWidth) {
  return PreferredHeightOf(item, FixedSize(item, Axis::Horizontal).value_or(columnWidth));
}

// Relies on the order of Align's values, 0 to 2. With 40 to spare, the offsets are 0, 20 and 40.
float Offset(Align align, float spareRoom) { return spareRoom * static_cast<float>(align) / 2; }

}  // namespace

template <class Measure>
float LinearLayout::LengthInLine(const Measure& measure) const {
  float length = 0;
  float gap = 0;
  // The gap is zero for the first item and the spacing from then on. Lengths 10, 20 and 30 with
  // spacing 5 make 70, and no items make 0.
  ForEachItem([&](const Object& item) { length += std::exchange(gap, _style.Spacing) + measure(item); });
  return length;
}

template <class Visit>
void LinearLayout::Distribute(Vec2 room, const Visit& visit) const {
  const bool isRow = _axis == Axis::Horizontal;
  const auto wish = [&](const Object& item) {
    // A flexible item starts from its fixed size or from nothing, not from its content, so that
    // items with equal shares and no fixed size come out equally long.
    if (Flexibility(item) > 0) return FixedSize(item, _axis).value_or(0);
    return isRow ? PreferredWidthOf(item) : HeightInColumn(item, room.x);
  };

  float flexibility = 0;
  float shrinkable = 0;
  // Measuring also fills the two sums above, so they can be used only after this statement.
  const float spare = (isRow ? room.x : room.y) - LengthInLine([&](const Object& item) {
                        const float length = wish(item);
                        flexibility += Flexibility(item);
                        if (!FixedSize(item, _axis)) shrinkable += length;
                        return length;
                      });
  // With room 100, spacing 5, an item of 30 and two flexible ones with shares 1 and 2, 60 is
  // spare, and the two become 20 and 40 long.
  const float grown = flexibility > 0 ? std::max(spare, 0.0F) : 0;
  // With room 100, no spacing, a fixed item of 40 and others of 60 and 20, 20 is missing out of 80
  // that can shrink, so the two become 45 and 15. The upper limit keeps lengths from going below
  // zero and means that a positive result has something to divide by.
  const float shrunk = std::clamp(-spare, 0.0F, shrinkable);

  // What neither growth nor shrinking took up is left for the alignment. It is negative when the
  // fixed items and gaps alone are too long; centred items then stick out equally at both ends.
  float offset = Offset(_style.Along, spare - grown + shrunk);
  ForEachItem([&](Object& item) {
    float length = wish(item);
    if (shrunk > 0 && !FixedSize(item, _axis)) length *= 1 - shrunk / shrinkable;
    if (grown > 0) length += grown * Flexibility(item) / flexibility;
    visit(item, offset, length);
    offset += length + _style.Spacing;
  });
}

float LinearLayout::PreferredWidth() const {
  float width = 0;
  if (_axis == Axis::Horizontal) {
    // Flexible items count with their own preferred width here, although Distribute starts them
    // lower.
    width = LengthInLine(PreferredWidthOf);
  } else {
    ForEachItem([&](const Object& item) { width = std::max(width, PreferredWidthOf(item)); });
  }
  return width + _style.Padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) const {
  const float room = width - _style.Padding.Total().x;
  float height = 0;
  if (_axis == Axis::Vertical) {
    height = LengthInLine([&](const Object& item) { return HeightInColumn(item, room); });
  } else {
    // A row does not use the room's height, so zero will do. The widths match those Arrange will
    // set for the same total width.
    Distribute({room, 0}, [&](const Object& item, float, float length) {
      height = std::max(height, PreferredHeightOf(item, length));
    });
  }
  return height + _style.Padding.Total().y;
}

void LinearLayout::Arrange(Vec2 size) {
  const bool isRow = _axis == Axis::Horizontal;
  const Vec2 room = size - _style.Padding.Total();
  const Vec2 corner(_style.Padding.Left, _style.Padding.Top);
  const float roomAcross = isRow ? room.y : room.x;
  const auto toXy = [&](float along, float across) { return isRow ? Vec2(along, across) : Vec2(across, along); };

  Distribute(room, [&](Object& item, float offset, float length) {
    // An item without a fixed size takes all the room across, which leaves its alignment offset at
    // zero.
    const float across = FixedSize(item, isRow ? Axis::Vertical : Axis::Horizontal).value_or(roomAcross);
    Place(item, corner + toXy(offset, Offset(_style.Across, roomAcross - across)), toXy(length, across));
  });
}

}  // namespace tessaro
