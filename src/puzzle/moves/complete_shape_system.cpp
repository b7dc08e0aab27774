/*
 * Reacts to a changed shape by testing all live shapes again, since one move can take or free the
 * cells that another shape needs.
 */
#include "puzzle/moves/complete_shape_system.h"

#include "puzzle/rules/fold.h"

namespace tessaro {

CompleteShapeSystem::CompleteShapeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Shape().Added()}), _shapes(contexts.game()) {}

bool CompleteShapeSystem::CheckIfMovePossible(const CellSet& tiles, FoldDirection direction) const {
  return CanFold(tiles, direction, _shapes.CurrentBoard());
}

void CompleteShapeSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
  for (const GameEntity shape : _shapes.GetEntities()) {
    const auto isPossible = [&](FoldDirection direction) {
      return CheckIfMovePossible(shape.shape().Tiles, direction);
    };
    // The flag is written either way, so a shape that regains room after an undo loses its mark.
    shape.isShapeComplete(std::ranges::none_of(kFoldDirections, isPossible));
  }
}

}  // namespace tessaro
