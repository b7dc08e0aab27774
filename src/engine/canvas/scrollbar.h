#pragma once

#include "engine/canvas/scroll_rect.h"

namespace tessaro {

/// The track of a `ScrollRect`'s bar. Its handle shows the position, can be dragged, and hides when everything fits.
class Scrollbar : public Behaviour, public IDragHandler {
 public:
  /// `handle` is a child of the track. The bar sets its vertical anchors and leaves its width alone.
  Scrollbar(ScrollRect& scrollRect, Object& handle) : _scrollRect(scrollRect), _handle(handle) {}

  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;

 private:
  ScrollRect& _scrollRect;
  Object& _handle;
};

}  // namespace tessaro
