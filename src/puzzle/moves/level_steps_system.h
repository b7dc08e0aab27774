#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Gives every level start an empty history of moves.
class LevelStepsSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit LevelStepsSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(GameEntity entity) const override { return entity.hasCurrentLevel(); }
  void Execute(const std::vector<GameEntity>& entities) override;

  GameContext& _game;
};

}  // namespace tessaro
