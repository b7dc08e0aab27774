#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

/// Answers each `Fold` request: doubles the shape if the rule allows it, and records the attempt.
class FoldShapeSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit FoldShapeSystem(Contexts& contexts);

 private:
  bool Filter(GameEntity entity) const override;
  void Execute(const std::vector<GameEntity>& entities) override;
  void Fold(GameEntity shape);

  GameContext& _game;
  LiveShapes _shapes;
};

}  // namespace tessaro
