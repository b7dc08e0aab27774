#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace tessaro {

/// A corner of a triangle.
struct Vertex {
  Vec3 Position;  ///< The screen pixel is (x / z, y / z); z is 1 on a canvas and the depth in perspective.
  Vec2 Texel;
  Pixel Tint;  ///< Premultiplied.
};

/// A run of vertices that one draw call can draw.
struct DrawBatch {
  int First = 0;
  int Count = 0;
  std::optional<Rect> Clip;
  const Bitmap* Picture = nullptr;  ///< The texture; null for the atlas.
};

/// One frame as triangles, from back to front.
struct DrawList {
  Vec2Int Size{0};
  Color Background;
  std::vector<Vertex> Vertices;
  std::vector<DrawBatch> Batches;
};

}  // namespace tessaro
