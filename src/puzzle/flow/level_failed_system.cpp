/*
 * Works out LevelFailed afresh whenever a shape gains or loses ShapeComplete, so the flag goes
 * again once a shape can fold.
 */
#include "puzzle/flow/level_failed_system.h"

namespace tessaro {

LevelFailedSystem::LevelFailedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::ShapeComplete().AddedOrRemoved()}),
      _game(contexts.game()),
      _shapes(_game) {}

void LevelFailedSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
  const bool isStuck =
      std::ranges::all_of(_shapes.GetEntities(), [](GameEntity shape) { return shape.isShapeComplete(); });
  // A won board may have no fold left either, so a win takes precedence.
  _game.isLevelFailed(isStuck && !_game.isLevelComplete());
}

}  // namespace tessaro
