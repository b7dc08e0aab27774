/*
 * Sets the order in which the rules of the game run in a pass. The features come first, then the
 * event systems and cleanup systems of the input and game state contexts. The order of the `Add`
 * calls is the order of execution, so moving a line changes what a system sees of the others' work
 * in the same pass.
 */
#include "boot/pipelines/game_systems.h"

#include "entity_events/features.h"
#include "progression/daily/daily_levels_feature.h"
#include "progression/levels/completed_levels_system.h"
#include "progression/login_gift/login_gifts_feature.h"
#include "progression/money/money_feature.h"
#include "progression/session/game_session_feature.h"
#include "progression/themes/theme_feature.h"
#include "puzzle/flow/level_complete_system.h"
#include "puzzle/flow/level_failed_system.h"
#include "puzzle/flow/start_level_system.h"
#include "puzzle/moves/level_steps_system.h"
#include "puzzle/moves/shape_feature.h"
#include "puzzle/moves/undo_move_system.h"
#include "puzzle/tutorial/set_tutorial_on_start_level_system.h"

namespace tessaro {

namespace {

// Groups the steps of playing a level, so that they run together between the money and daily level
// features.
struct LevelFeature : Feature {
  explicit LevelFeature(Contexts& contexts) {
    Add<StartLevelSystem>(contexts);
    Add<LevelStepsSystem>(contexts);
    Add<UndoMoveSystem>(contexts);
    Add<SetTutorialOnStartLevelSystem>(contexts);
    Add<LevelCompleteSystem>(contexts);
    Add<LevelFailedSystem>(contexts);
    Add<CompletedLevelsSystem>(contexts);
  }
};

}  // namespace

GameSystems::GameSystems(Contexts& contexts) {
  Add<GameSessionFeature>(contexts);
  Add<MoneyFeature>(contexts);
  Add<LevelFeature>(contexts);
  Add<DailyLevelsFeature>(contexts);
  Add<ThemeFeature>(contexts);
  Add<ShapeFeature>(contexts);
  Add<LoginGiftsFeature>(contexts);
  // For both contexts the cleanup follows the events; the other way round, cleanup would run
  // before the events were handled.
  Add<InputEventSystems>(contexts);
  Add<InputCleanupSystems>(contexts);
  Add<GameStateEventSystems>(contexts);
  Add<GameStateCleanupSystems>(contexts);
}

}  // namespace tessaro
