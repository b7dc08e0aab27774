#include "engine/canvas/canvas_plane.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr float kScaleTolerance = 1e-4F;

// Pulses and punches stay between these scales.
constexpr float kShrunkenScale = 0.55F;
constexpr float kEnlargedScale = 1.35F;

/// How much finer than usual to rasterise what is shown at `scale`.
float DetailAt(float scale) {
  if (scale > kEnlargedScale) return 2;
  return scale < kShrunkenScale ? 0.5F : 1;
}

}  // namespace

CanvasPlane::CanvasPlane(const CanvasPlacement& placement) {
  const Vec2 right = Vec2(placement.ToScreen[0]) / placement.CanvasScale;
  const Vec2 up = Vec2(placement.ToScreen[1]) / placement.CanvasScale;
  const Vec2 origin = placement.ToScreen[3];
  const float detail = DetailAt(std::max(glm::length(right), glm::length(up)));

  IsScreen = glm::distance(right, Vec2(1, 0)) + glm::distance(up, Vec2(0, 1)) < kScaleTolerance;
  PixelsPerUnit = placement.CanvasScale * detail;
  Bounds = {placement.LocalRect.Min * PixelsPerUnit, placement.LocalRect.Max * PixelsPerUnit};
  if (IsScreen) {
    Bounds = {Bounds.Min + origin, Bounds.Max + origin};
  } else {
    ToScreen = {Vec3(right / detail, 0), Vec3(up / detail, 0), Vec3(origin, 1)};
  }
}

}  // namespace tessaro
