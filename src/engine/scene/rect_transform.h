#pragma once

#include "engine/core/math.h"

namespace tessaro {

class Object;

/// An object's rectangle, placed by anchors within its parent's. Outside a canvas it is a point and can be ignored.
///
/// The anchors are fractions of the parent. The rectangle is `SizeDelta` larger than the space between them, and its
/// pivot lies `AnchoredPosition` away from the matching point of that space.
class RectTransform {
 public:
  explicit RectTransform(Object& object) : _object(object) {}

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }

  RectTransform& SetAnchorMin(Vec2 anchor) { return Reshape(_anchorMin, anchor); }
  RectTransform& SetAnchorMax(Vec2 anchor) { return Reshape(_anchorMax, anchor); }
  RectTransform& SetAnchors(Vec2 min, Vec2 max) { return SetAnchorMin(min).SetAnchorMax(max); }
  RectTransform& SetPivot(Vec2 pivot) { return Reshape(_pivot, pivot); }
  RectTransform& SetSizeDelta(Vec2 size) { return Reshape(_sizeDelta, size); }
  RectTransform& SetAnchoredPosition(Vec2 position);

  /// Fills the parent, less the margins.
  RectTransform& Stretch(Insets margins = {});
  /// Takes a fixed size at a point of the parent, which is also the pivot: (1, 1) sits inside the top right corner.
  RectTransform& Pin(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});

  Vec2 Size() const;
  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const;

  /// For walks down the tree, which know the parent's rectangle already.
  Rect LocalRectWithin(const Rect& parent) const;
  Vec2 PivotWithin(const Rect& parent) const;

 private:
  RectTransform& Reshape(Vec2& field, Vec2 value);

  Object& _object;
  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};
  Vec2 _pivot{0.5F};
  Vec2 _sizeDelta{0};
  Vec2 _anchoredPosition{0};
};

}  // namespace tessaro
