/*
 * Answers unfold requests by keeping half of the shape's tiles and noting the hinge in `Unfolded`.
 */
#include "puzzle/moves/unfold_shape_system.h"

#include "puzzle/rules/fold.h"

namespace tessaro {

UnfoldShapeSystem::UnfoldShapeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::AllOf(GameMatcher::Shape(), GameMatcher::Unfold()).Added()}),
      _game(contexts.game()) {}

void UnfoldShapeSystem::Execute(const std::vector<GameEntity>& entities) {
  for (const GameEntity shape : entities) {
    if (!_game.isLevelComplete()) {
      const UnfoldResult result = UnfoldTiles(shape.shape().Tiles, shape.unfold().Direction);
      // The result of the earlier fold no longer describes the shape.
      if (shape.hasFolded()) shape.RemoveFolded();
      shape.ReplaceUnfolded(result.Mirror.Axis, result.Mirror.Sign, result.Mirror.Edge);
      // Replacing `Shape` is also what makes `CompleteShapeSystem` test the board again.
      shape.ReplaceShape(result.Tiles);
    }
    // After the level is complete, the request is dropped without touching the tiles.
    shape.RemoveUnfold();
  }
}

}  // namespace tessaro
