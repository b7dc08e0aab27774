#pragma once

#include <optional>

#include "engine/scene/camera.h"

namespace tessaro {

/// Lets an object of the world be touched: a rectangle in its xy plane, centred on it. The nearest one wins.
class HitBox : public Behaviour {
 public:
  explicit HitBox(Vec2 size = {1, 1}) : _size(size) {}

  /// How far along the ray it is hit, in lengths of the ray's direction.
  std::optional<float> Intersect(const Ray& ray) const;

 private:
  Vec2 _size;
};

}  // namespace tessaro
