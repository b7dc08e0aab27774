/*
 * Derives a rectangle from its parent's size, the anchors, the size delta and the pivot, anew at
 * each call. Setters can be chained and report only real changes: a new position merely
 * invalidates the object, while a new shape invalidates the layout.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/object.h"

namespace tessaro {

namespace {

// Sizes are rounded so that a page sliding by its anchors keeps exactly its size, and its texts their layout.
constexpr float kSizeSteps = 32;

}  // namespace

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  if (_anchoredPosition != position) _object.Invalidate();
  _anchoredPosition = position;
  return *this;
}

RectTransform& RectTransform::Stretch(Insets margins) {
  SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-margins.Total());
  // The smaller size takes `Total() * _pivot` off the lower left side. Adding the margins and
  // subtracting that share puts the lower left corner exactly the left and bottom margins inside
  // the parent.
  return SetAnchoredPosition(Vec2(margins.Left, margins.Bottom) - margins.Total() * _pivot);
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 size, Vec2 offset) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(offset);
}

Vec2 RectTransform::Size() const { return LocalRect().Size(); }

Rect RectTransform::LocalRect() const { return LocalRectWithin(_object.ParentRect()); }

Rect RectTransform::LocalRectWithin(const Rect& parent) const {
  const Vec2 anchored = glm::round(parent.Size() * (_anchorMax - _anchorMin) * kSizeSteps) / kSizeSteps;
  // Margins wider than the parent give an empty rectangle, not an inverted one.
  const Vec2 size = glm::max(anchored + _sizeDelta, 0.0F);
  return {-size * _pivot, size * (1.0F - _pivot)};
}

Vec2 RectTransform::PivotWithin(const Rect& parent) const {
  return parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot) + _anchoredPosition;
}

RectTransform& RectTransform::Reshape(Vec2& field, Vec2 value) {
  if (field != value) _object.InvalidateLayout();
  field = value;
  return *this;
}

}  // namespace tessaro
