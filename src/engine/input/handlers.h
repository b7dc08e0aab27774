#pragma once

#include "engine/core/math.h"

namespace tessaro {

/// In screen pixels from the bottom left.
struct PointerEvent {
  Vec2 Position{0};
  /// The latest movement. When a drag begins it is the whole way since the press; when a pointer that has come to rest
  /// is released it is zero.
  Vec2 Delta{0};
};

// A touch goes to the running handlers of the nearest object that has any, at or above the one that was hit.

/// A behaviour that takes presses and taps.
class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every press, also when a drag takes the pointer away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on this handler, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The pressed pointer has slid off.
  virtual void OnPointerLeave(const PointerEvent&) {}
  /// Whether a tap would have an effect now.
  virtual bool RespondsToInteraction() const { return true; }

 protected:
  ~IPointerHandler() = default;
};

/// A behaviour that takes drags.
class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

/// A behaviour that takes the mouse wheel.
class IWheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace tessaro
