/*
 * Paints a sprite over its rectangle, or plain colour when there is none. `Paint` first drops what
 * cannot be seen, then works in the pixels of a `CanvasPlane`. A sliced sprite is drawn as nine
 * parts, so that its border keeps its width whatever the size of the rectangle; others are
 * stretched whole.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/canvas_plane.h"
#include "engine/graphics/sprite.h"

namespace tessaro {
namespace {

/// The stretch of one axis that a column or row of slices covers.
struct Slice {
  // The first two are in pixels of the plane, the last two in texels of the atlas.
  float From;
  float To;
  float FromTexel;
  float ToTexel;
};

std::array<Slice, 3> SliceAxis(int axis, const Rect& rect, float border, const Rect& texels, float borderTexels) {
  const float innerMin = texels.Min[axis] + borderTexels;
  const float innerMax = texels.Max[axis] - borderTexels;
  // The middle runs between texel centres, or stretching would smear the border into it.
  const float inset = std::min(0.5F, (innerMax - innerMin) / 2);
  // With texels 0 to 32 and a border of 8, the middle samples 8.5 to 23.5. Capping the inset keeps
  // the two ends from crossing when the middle is narrower than a texel.
  return {{{rect.Min[axis], rect.Min[axis] + border, texels.Min[axis], innerMin},
           {rect.Min[axis] + border, rect.Max[axis] - border, innerMin + inset, innerMax - inset},
           {rect.Max[axis] - border, rect.Max[axis], innerMax, texels.Max[axis]}}};
}

void PaintSliced(Painter& painter, const CanvasPlane& plane, const Sprite& sprite, float borderScale, Color tint) {
  const Rect rect = plane.SnappedBounds();
  // Two borders have to fit into the shorter side: one of 21 pixels leaves room for 10 each.
  const float room = std::floor(std::min(rect.Size().x, rect.Size().y) / 2);
  const float border = std::min(std::round(sprite.Border() * borderScale * plane.PixelsPerUnit), room);
  // A border that rounds to 0 leaves nothing to slice, and would make `size` zero, by which the
  // code below divides.
  if (border < 1) {
    painter.DrawRect(plane.ToScreen, rect, painter.GetAtlas().FindSprite(sprite, {1, 1}), tint);
    return;
  }
  // Scales the raster until its border is as wide as the one drawn: a sprite of 64 with a border
  // of 16, drawn at 8, is asked for at 32.
  const Vec2 size = glm::round(sprite.Size() * border / sprite.Border());
  const AtlasPicture picture = painter.GetAtlas().FindSprite(sprite, size);
  const Rect& texels = picture.Texels;
  const Vec2 borderTexels = border * texels.Size() / size;

  for (const Slice& row : SliceAxis(1, rect, border, texels, borderTexels.y)) {
    for (const Slice& column : SliceAxis(0, rect, border, texels, borderTexels.x)) {
      painter.DrawPart(plane.ToScreen, {{column.From, row.From}, {column.To, row.To}}, picture,
                       {{column.FromTexel, row.FromTexel}, {column.ToTexel, row.ToTexel}}, tint);
    }
  }
}

void PaintStretched(Painter& painter, const CanvasPlane& plane, const Sprite& sprite, Color tint) {
  // The size is rounded apart from the place, so that a moving image keeps its raster.
  const Vec2 size = plane.Snap(plane.Bounds.Size());
  // An image 20.3 pixels wide on the screen is drawn 20 wide wherever it lies. Snapping both edges
  // would give 20 or 21, depending on its place.
  const Vec2 corner = plane.Snap(plane.Bounds.Center() - size / 2.0F);
  const AtlasPicture picture = painter.GetAtlas().FindSprite(sprite, size + CanvasPlane::kRoundingBias);
  painter.DrawRect(plane.ToScreen, {corner, corner + size}, picture, tint);
}

// The smaller scale wins: a shape of 50 by 50 in 200 by 100 becomes 100 by 100, centred.
Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 scales = rect.Size() / shape;
  const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0F;
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

Vec2 Image::NaturalSize() const { return _sprite && _mode != ImageMode::Sliced ? _sprite->Size() : Vec2(0); }

void Image::Paint(Painter& painter, const CanvasPlacement& placement) {
  const Color tint = TintAt(placement);
  const Vec2 size = placement.LocalRect.Size();
  if (tint.A <= 0 || size.x <= 0 || size.y <= 0) return;
  CanvasPlane plane(placement);
  // Tested before the aspect fit, which can only shrink the bounds, so nothing visible is lost.
  if (!painter.MayShow(plane.ToScreen, plane.Bounds)) return;

  if (_sprite == nullptr) {
    painter.DrawRect(plane.ToScreen, plane.SnappedBounds(), painter.GetAtlas().White(), tint);
  } else if (_mode == ImageMode::Sliced && _sprite->Border() > 0) {
    PaintSliced(painter, plane, *_sprite, _borderScale, tint);
  } else {
    // Sliced images whose sprite has no border also come here and are stretched.
    if (_mode == ImageMode::PreserveAspect) plane.Bounds = FitInside(plane.Bounds, _sprite->Size());
    PaintStretched(painter, plane, *_sprite, tint);
  }
}

}  // namespace tessaro
