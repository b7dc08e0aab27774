#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

/// Keeps `LevelFailed` set while no shape can fold and the picture is not covered.
class LevelFailedSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit LevelFailedSystem(Contexts& contexts);

 private:
  void Execute(const std::vector<GameEntity>& entities) override;

  GameContext& _game;
  LiveShapes _shapes;
};

}  // namespace tessaro
