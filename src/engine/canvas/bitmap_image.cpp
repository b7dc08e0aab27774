/*
 * Paints the bitmap over its rectangle as a polygon whose rounded corners are made of short
 * straight edges.
 */
#include "engine/canvas/bitmap_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/canvas_plane.h"

namespace tessaro {
namespace {

constexpr int kPointsPerCorner = 10;

std::array<Vec2, 4 * kPointsPerCorner> RoundedOutline(const Rect& rect, float radius) {
  // A rectangle of 100 by 40 gets a radius of at most 20; a larger one would turn `inner` inside
  // out.
  radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
  const Rect inner{rect.Min + radius, rect.Max - radius};
  const std::array<Vec2, 4> centers{inner.Max, {inner.Min.x, inner.Max.y}, inner.Min, {inner.Max.x, inner.Min.y}};

  std::array<Vec2, 4 * kPointsPerCorner> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step < kPointsPerCorner; ++step) {
      // Dividing by 9 gives each quarter both its ends: corner 1 runs from 90 to 180 degrees in
      // steps of 10. `centers` has to keep this counterclockwise order.
      const float angle = glm::half_pi<float>() * (corner + step / (kPointsPerCorner - 1.0F));
      outline[corner * kPointsPerCorner + step] = centers[corner] + radius * Vec2(std::cos(angle), std::sin(angle));
    }
  }
  return outline;
}

}  // namespace

void BitmapImage::Paint(Painter& painter, const CanvasPlacement& placement) {
  const CanvasPlane plane(placement);
  const Rect rect = plane.SnappedBounds();
  if (_bitmap.IsEmpty() || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.MayShow(plane.ToScreen, rect)) return;
  painter.DrawBitmap(plane.ToScreen, RoundedOutline(rect, _cornerRadius * plane.PixelsPerUnit), rect, _bitmap,
                     TintAt(placement));
}

}  // namespace tessaro
