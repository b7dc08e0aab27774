/*
 * Empties the history whenever `CurrentLevel` is set, so an undo cannot reach moves of an earlier
 * level.
 */
#include "puzzle/moves/level_steps_system.h"

namespace tessaro {

LevelStepsSystem::LevelStepsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::CurrentLevel().Added()}), _game(contexts.game()) {}

// Creates the component that the later replacements and reads rely on.
void LevelStepsSystem::Initialize() { _game.SetLevelSteps({}); }

void LevelStepsSystem::Execute(const std::vector<GameEntity>& /*entities*/) { _game.ReplaceLevelSteps({}); }

}  // namespace tessaro
