/*
 * Creates the containers and spacers of a page, and sets sizes and the overlay flag through the
 * one LayoutElement that an object has.
 */
#include "ui/templates/layout_builders.h"

namespace tessaro {

Object& AddColumn(Object& parent, LinearLayoutStyle style) {
  return parent.AddChild("Column").Add<LinearLayout>(Axis::Vertical, style).GetObject();
}

Object& AddRow(Object& parent, LinearLayoutStyle style) {
  return parent.AddChild("Row").Add<LinearLayout>(Axis::Horizontal, style).GetObject();
}

Object& AddSlot(Object& parent, Vec2 size) { return SetSize(parent.AddChild("Slot"), size); }

Object& AddFlexibleSpace(Object& parent, float share) {
  return LayoutOf(parent.AddChild("Space")).SetFlexibility(share).GetObject();
}

LayoutElement& LayoutOf(Object& object) {
  auto* element = object.Get<LayoutElement>();
  return element != nullptr ? *element : object.Add<LayoutElement>();
}

Object& SetSize(Object& object, Vec2 size) {
  object.Rect().SetSizeDelta(size);
  // A size of (0, 150) sets the preferred height to 150 and leaves the preferred width as it was.
  if (size.x > 0) LayoutOf(object).SetPreferredWidth(size.x);
  if (size.y > 0) LayoutOf(object).SetPreferredHeight(size.y);
  return object;
}

// Changes the layout flag only; position and size stay until the caller places the rectangle.
RectTransform& Overlay(Object& object) { return LayoutOf(object).SetIgnoresLayout(true).GetObject().Rect(); }

}  // namespace tessaro
