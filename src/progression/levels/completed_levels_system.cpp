/*
 * Counts the completed regular levels from the savegame at the start, then raises the count and
 * marks the level as each new one is finished.
 */
#include "progression/levels/completed_levels_system.h"

#include "app/save/savegame_service.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {

CompletedLevelsSystem::CompletedLevelsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::LevelComplete().Added()}), _game(contexts.game()) {}

void CompletedLevelsSystem::Initialize() {
  _game.SetCompletedLevels(SavegameService::Instance().CountCompleteLevels(0, LevelService::LevelCount()));
}

void CompletedLevelsSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
  SavegameService& savegame = SavegameService::Instance();
  const int level = _game.currentLevel().Value;
  // The savegame is asked before the level is marked below. A replay therefore adds nothing, and
  // the count stays equal to the number of marked levels.
  if (_game.currentLevelEntity().isDailyLevel() || savegame.IsLevelComplete(level)) return;
  _game.ReplaceCompletedLevels(_game.completedLevels().Value + 1);
  savegame.SetLevelComplete(level);
}

}  // namespace tessaro
