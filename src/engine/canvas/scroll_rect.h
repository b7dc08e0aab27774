#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/object.h"

namespace tessaro {

/// Scrolls a tall child up and down inside its object, by drag and wheel, with inertia and elastic ends.
///
/// The object needs a `ClipArea`, and a raycast target so that drags between the items reach it.
class ScrollRect : public Behaviour, public IDragHandler, public IWheelHandler {
 public:
  /// Hangs `content` from the top edge at full width. Its height is its own matter, usually a `ContentFitter`'s.
  explicit ScrollRect(Object& content);

  /// 1 at the top and 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  /// The share of the content that is in view, at most 1.
  float VisibleShare() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float Offset() const { return _content.Rect().AnchoredPosition().y; }
  void SetOffset(float offset) { _content.Rect().SetAnchoredPosition({0, offset}); }
  float MaxOffset() const;
  float ClampedOffset(float offset) const;
  float LocalY(Vec2 pixel) const { return GetObject().ToLocal({pixel, 0}).y; }
  void Glide(float seconds);

  Object& _content;
  bool _isDragging = false;
  /// The offset that the content would have with the pointer at local y = 0.
  float _grip = 0;
  float _lastOffset = 0;
  float _velocity = 0;
};

}  // namespace tessaro
