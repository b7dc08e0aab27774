#pragma once

#include "engine/core/math.h"
#include "entity_model/game/fold_direction.h"

namespace tessaro {

/// The fold that a pointer movement asks for. An exact diagonal counts as vertical, and no movement as up.
inline FoldDirection SwipeToDirection(Vec2 delta) {
  if (glm::abs(delta.x) > glm::abs(delta.y)) return delta.x >= 0 ? FoldDirection::Right : FoldDirection::Left;
  return delta.y >= 0 ? FoldDirection::Up : FoldDirection::Down;
}

/// The tutorial's stricter reading, in which an exact diagonal goes nowhere.
inline bool IsClearSwipe(Vec2 delta, FoldDirection direction) {
  return glm::abs(delta.x) != glm::abs(delta.y) && SwipeToDirection(delta) == direction;
}

}  // namespace tessaro
