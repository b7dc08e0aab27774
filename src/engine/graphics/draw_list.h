#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace tessaro {

/// A corner of a triangle.
struct Vertex {
  Vec3 Position;  ///< The screen pixel is (x / z, y / z); z is 1 on a canvas and the depth in perspective.
  Vec2 Texel;     ///< `kPlainTexel` on every corner of a triangle that reads no texture.
  Pixel Tint;     ///< Premultiplied.
};

/// Paints a triangle in its tint alone. Reading no texture is what makes a plain colour cheap to draw.
inline constexpr Vec2 kPlainTexel{-1, -1};

/// Whole screen pixels, from `Min` up to but not including `Max`.
struct PixelRect {
  Vec2Int Min{0};
  Vec2Int Max{0};

  Vec2Int Size() const { return Max - Min; }
  int Area() const { return Size().x * Size().y; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Overlaps(const PixelRect& other) const {
    return glm::all(glm::lessThan(Min, other.Max)) && glm::all(glm::lessThan(other.Min, Max));
  }
  bool operator==(const PixelRect&) const = default;
};

/// The pixels that a clip rectangle lets through: those whose centres it holds.
inline PixelRect ToPixels(const Rect& rect) { return {glm::round(rect.Min), glm::round(rect.Max)}; }

/// Empty when they do not overlap.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const Vec2Int min = glm::max(a.Min, b.Min);
  return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

/// The least rectangle that holds both.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

/// A run of vertices that one graphic painted under one clip and from one texture. Frames are compared item by item.
struct DrawItem {
  const void* Source = nullptr;  ///< The graphic.
  int First = 0;
  int Count = 0;
  std::optional<Rect> Clip;
  const Bitmap* Picture = nullptr;  ///< The texture; null for the atlas.
  /// The pixels that the vertices can touch, within the clip and the screen. Empty when nothing shows.
  PixelRect Bounds;
};

/// One frame as triangles, from back to front.
struct DrawList {
  Vec2Int Size{0};
  Color Background;
  /// The main camera's, from the world to a `Vertex::Position`.
  glm::mat4x3 View{1};
  /// Which filling of the atlas the texels refer to.
  std::uint64_t AtlasRevision = 0;
  std::vector<Vertex> Vertices;
  std::vector<DrawItem> Items;
};

}  // namespace tessaro
