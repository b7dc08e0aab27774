#pragma once

#include "engine/core/math.h"
#include "engine/core/run_instance.h"

namespace tessaro {

/// The surface that the game is drawn on, in pixels from the bottom left.
class Screen : public RunInstance<Screen> {
 public:
  explicit Screen(Vec2Int size) : _size(glm::max(size, 1)) {}

  Vec2Int Size() const { return _size; }
  void Resize(Vec2Int size);

 private:
  Vec2Int _size;
};

}  // namespace tessaro
