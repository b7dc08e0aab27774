#pragma once

#include "engine/graphics/bitmap.h"

namespace tessaro {

/// A multisampled picture on the GPU, which takes the drawing of the current context and goes with that context.
class OffscreenTarget {
 public:
  OffscreenTarget(Vec2Int size, int samples);

  Vec2Int Size() const { return _size; }
  Bitmap Read() const;

 private:
  Vec2Int _size;
  unsigned _resolved;
  unsigned _multisampled;
};

}  // namespace tessaro
