#include "boot/pipelines/game_systems.h"

#include "entity_events/features.h"
@INCLUDES@

namespace tessaro {

namespace {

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
  Add<InputEventSystems>(contexts);
  Add<InputCleanupSystems>(contexts);
  Add<GameStateEventSystems>(contexts);
  Add<GameStateCleanupSystems>(contexts);
}

}  // namespace tessaro
