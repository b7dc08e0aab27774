#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Answers each `Unfold` request: takes away the half of the shape that its last fold added.
class UnfoldShapeSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit UnfoldShapeSystem(Contexts& contexts);

 private:
  bool Filter(GameEntity entity) const override { return entity.hasShape() && entity.hasUnfold(); }
  void Execute(const std::vector<GameEntity>& entities) override;

  GameContext& _game;
};

}  // namespace tessaro
