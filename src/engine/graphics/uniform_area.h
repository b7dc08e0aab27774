#pragma once

#include "engine/graphics/draw_list.h"

namespace tessaro {

/// A rectangle of a bitmap whose pixels are all the same.
struct UniformArea {
  PixelRect Pixels;
  Pixel Value;
};

/// The largest such rectangle, found in one pass over the bitmap. Empty for an empty bitmap.
UniformArea FindLargestUniformArea(const Bitmap& bitmap);

}  // namespace tessaro
