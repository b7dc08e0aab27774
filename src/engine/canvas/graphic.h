#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

class Painter;

/// Where on the screen an object of a canvas is.
struct CanvasPlacement {
  /// From the object's own space to screen pixels.
  Mat4 ToScreen{1};
  Rect LocalRect;
  /// Of all enclosing canvas groups together.
  float Alpha = 1;
  /// Pixels per canvas unit, whatever the scale of the object itself.
  float CanvasScale = 1;
};

/// Something that fills its object's rectangle on a canvas. An object has at most one.
class Graphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { SetAndInvalidate(_color, color); }

  /// Whether a touch stops here, visible or not, and goes to the nearest handler at or above this object. Off at first.
  bool IsRaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

  /// The size that a layout gives it when nothing else is asked for.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  virtual void Paint(Painter& painter, const CanvasPlacement& placement) = 0;

 protected:
  Color TintAt(const CanvasPlacement& placement) const { return _color.WithA(_color.A * placement.Alpha); }

 private:
  Color _color = kWhite;
  bool _isRaycastTarget = false;
};

}  // namespace tessaro
