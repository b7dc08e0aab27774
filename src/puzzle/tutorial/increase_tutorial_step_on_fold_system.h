#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Moves the tutorial on with every fold request, successful or not, and ends it after its last step.
class IncreaseTutorialStepOnFoldSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit IncreaseTutorialStepOnFoldSystem(Contexts& contexts);

 private:
  bool Filter(GameEntity entity) const override;
  void Execute(const std::vector<GameEntity>& entities) override;

  GameContext& _game;
};

}  // namespace tessaro
