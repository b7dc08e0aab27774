#include "engine/world/quad.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace tessaro {
namespace {

constexpr Rect kUnitSquare{{-0.5F, -0.5F}, {0.5F, 0.5F}};
constexpr float kEdgeOnShade = 0.3F;

// A quad seldom lies on whole pixels, and a finer raster makes up for the blur of filtering.
constexpr float kOversampling = 1.25F;
constexpr float kMaxRasterSide = 512;
constexpr int kMaxSqueeze = 8;

/// A quad that is turned away gets a raster that is squeezed as it is, or its edges would be jagged.
Vec2Int RasterSize(Vec2 pixels) {
  const int full = SteppedRasterSize(std::min(std::max(pixels.x, pixels.y) * kOversampling, kMaxRasterSide));
  const auto squeezed = [full](float wanted) {
    int squeeze = 1;
    while (squeeze < kMaxSqueeze && full > 2 * squeeze * wanted) squeeze *= 2;
    return full / squeeze;
  };
  return {squeezed(pixels.x), squeezed(pixels.y)};
}

}  // namespace

void Quad::Paint(Painter& painter, const WorldPlacement& placement) const {
  const Color tint = Lerp(GetColor(), kBlack.WithA(GetColor().A), kEdgeOnShade * placement.Tilt);
  if (tint.A <= 0 || !painter.MayShow(placement.ToScreen, kUnitSquare)) return;
  if (_sprite == nullptr) {
    painter.DrawRect(placement.ToScreen, kUnitSquare, painter.GetAtlas().White(), tint);
    return;
  }

  // A sprite in an atlas cannot wrap around, so each repetition is a rectangle of its own.
  const Rect& area = _textureArea;
  const AtlasPicture picture =
      painter.GetAtlas().FindSprite(*_sprite, RasterSize(placement.PixelsPerUnit() / area.Size()));
  const Rect& texels = picture.Texels;
  const auto toQuad = [&](Vec2 point) { return kUnitSquare.Min + (point - area.Min) / area.Size(); };
  const Vec2Int first = glm::floor(area.Min);
  for (int y = first.y; y < area.Max.y; ++y) {
    for (int x = first.x; x < area.Max.x; ++x) {
      const Vec2 cell(x, y);
      const Rect part{glm::max(cell, area.Min), glm::min(cell + 1.0F, area.Max)};
      const auto toTexel = [&](Vec2 point) { return texels.Min + (point - cell) * texels.Size(); };
      painter.DrawPart(placement.ToScreen, {toQuad(part.Min), toQuad(part.Max)}, picture,
                       {toTexel(part.Min), toTexel(part.Max)}, tint);
    }
  }
}

}  // namespace tessaro
