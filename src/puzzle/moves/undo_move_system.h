#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Turns an `Undo` request into the unfolding of the latest fold, for one undo charge.
class UndoMoveSystem : public ReactiveSystem<InputEntity> {
 public:
  explicit UndoMoveSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(InputEntity entity) const override { return entity.isUndo(); }
  void Execute(const std::vector<InputEntity>& requests) override;

  GameContext& _game;
};

}  // namespace tessaro
