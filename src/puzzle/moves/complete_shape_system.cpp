#include "puzzle/moves/complete_shape_system.h"

#include "puzzle/rules/fold.h"

namespace tessaro {

CompleteShapeSystem::CompleteShapeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Shape().Added()}), _shapes(contexts.game()) {}

void CompleteShapeSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
  const Board board = _shapes.CurrentBoard();
  for (const GameEntity shape : _shapes.GetEntities())
    shape.isShapeComplete(!CanFoldAnywhere(shape.shape().Tiles, board));
}

}  // namespace tessaro
