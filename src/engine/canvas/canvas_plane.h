#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/painter.h"

namespace tessaro {

/// The space that a graphic paints in, measured in the pixels of its rasters. For an upright graphic at its natural
/// scale that is the screen itself. One that turns or pulses keeps its rasters, and the plane moves instead.
struct CanvasPlane {
  /// Not quite a half: layouts often end exactly between two pixels, where rounding errors would make them jitter.
  static constexpr float kRoundingBias = 0.51F;

  explicit CanvasPlane(const CanvasPlacement& placement);

  /// Moves a point to the nearest corner of a screen pixel, where that makes things sharper.
  Vec2 Snap(Vec2 point) const { return IsScreen ? glm::floor(point + kRoundingBias) : point; }
  Rect SnappedBounds() const { return {Snap(Bounds.Min), Snap(Bounds.Max)}; }

  PlaneToScreen ToScreen{1};
  Rect Bounds;
  float PixelsPerUnit;
  bool IsScreen;
};

}  // namespace tessaro
