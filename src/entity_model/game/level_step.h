#pragma once

#include "entity_model/game/fold_direction.h"
#include "entity_model/game/game_entity.h"

namespace tessaro {

/// One successful fold, kept so that it can be undone.
struct LevelStep {
  GameEntity Entity;
  FoldDirection Direction = FoldDirection::Right;
};

}  // namespace tessaro
