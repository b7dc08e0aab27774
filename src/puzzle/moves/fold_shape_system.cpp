/*
 * Carries out fold requests against the current board. The outcome goes into `Folded`, and a
 * success also replaces the tiles and adds a step to the history that `UndoMoveSystem` reads.
 */
#include "puzzle/moves/fold_shape_system.h"

#include "puzzle/rules/fold.h"

namespace tessaro {

FoldShapeSystem::FoldShapeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::AllOf(GameMatcher::Shape(), GameMatcher::Fold()).Added()}),
      _game(contexts.game()),
      _shapes(_game) {}

bool FoldShapeSystem::Filter(GameEntity entity) const {
  // `CurrentBoard` needs the `LevelShape`, so requests without one are not handled.
  return entity.hasShape() && entity.hasFold() && _game.hasLevelShape();
}

void FoldShapeSystem::Execute(const std::vector<GameEntity>& entities) {
  for (const GameEntity shape : entities) {
    // A pending unfold would halve the doubled shape along the wrong line.
    const bool isBusy = shape.isDestroyed() || shape.hasUnfold();
    if (!isBusy && !shape.isShapeComplete() && !_game.isLevelComplete()) Fold(shape);
    // Refused requests are removed too, not kept for a later pass.
    shape.RemoveFold();
  }
}

void FoldShapeSystem::Fold(GameEntity shape) {
  const FoldDirection direction = shape.fold().Direction;
  // The board is built anew for each shape, so a second fold in the same pass sees the cells that
  // the first has taken.
  const FoldResult result = TryFold(shape.shape().Tiles, direction, _shapes.CurrentBoard());
  // A shape carries either `Folded` or `Unfolded`, whichever came last.
  if (shape.hasUnfolded()) shape.RemoveUnfolded();
  shape.ReplaceFolded(result.Success, result.Mirror.Axis, result.Mirror.Sign, result.Mirror.Edge);
  if (!result.Success) return;

  shape.ReplaceShape(result.Tiles);
  std::vector<LevelStep> steps = _game.levelSteps().Value;
  steps.push_back({shape, direction});
  _game.ReplaceLevelSteps(steps);
}

}  // namespace tessaro
