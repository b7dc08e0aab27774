#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

/// After every change of the board, marks the shapes that can fold no further.
class CompleteShapeSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit CompleteShapeSystem(Contexts& contexts);

  /// Whether a shape of these cells could fold that way now.
  bool CheckIfMovePossible(const CellSet& tiles, FoldDirection direction) const;

 private:
  bool Filter(GameEntity entity) const override { return entity.hasShape(); }
  void Execute(const std::vector<GameEntity>& entities) override;

  LiveShapes _shapes;
};

}  // namespace tessaro
