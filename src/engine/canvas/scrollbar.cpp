/*
 * Ties a handle to a `ScrollRect` both ways: dragging sets the scroll position, and each update
 * places the handle from it.
 */
#include "engine/canvas/scrollbar.h"

namespace tessaro {

void Scrollbar::OnDrag(const PointerEvent& event) {
  const Object& track = GetObject();
  // The way the handle can go. On a track of 400 with a quarter in view it is 300, so a drag of 30
  // scrolls by 0.1.
  const float travel = track.Rect().Size().y * (1 - _scrollRect.VisibleShare());
  if (travel <= 0) return;
  const float moved = track.ToLocal({event.Position, 0}).y - track.ToLocal({event.Position - event.Delta, 0}).y;
  _scrollRect.SetVerticalNormalizedPosition(_scrollRect.VerticalNormalizedPosition() + moved / travel);
}

void Scrollbar::OnUpdate() {
  const float share = _scrollRect.VisibleShare();
  const float bottom = _scrollRect.VerticalNormalizedPosition() * (1 - share);
  RectTransform& rect = _handle.Rect();
  rect.SetAnchors({rect.AnchorMin().x, bottom}, {rect.AnchorMax().x, bottom + share});
  _handle.SetActive(share < 1);
}

}  // namespace tessaro
