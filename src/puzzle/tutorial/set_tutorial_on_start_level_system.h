#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Switches the tutorial on when one of its levels starts, replays included, and off for any other.
class SetTutorialOnStartLevelSystem : public ReactiveSystem<InputEntity> {
 public:
  explicit SetTutorialOnStartLevelSystem(Contexts& contexts);

 private:
  bool Filter(InputEntity entity) const override { return entity.hasStartLevel(); }
  void Execute(const std::vector<InputEntity>& requests) override;

  GameContext& _game;
};

}  // namespace tessaro
