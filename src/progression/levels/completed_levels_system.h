#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Records each regular level that is completed, and keeps the count of them in `CompletedLevels`.
class CompletedLevelsSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit CompletedLevelsSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(GameEntity entity) const override { return entity.isLevelComplete(); }
  void Execute(const std::vector<GameEntity>& entities) override;

  GameContext& _game;
};

}  // namespace tessaro
