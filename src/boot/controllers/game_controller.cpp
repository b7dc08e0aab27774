/*
 * Registers the game's canvas, then adds the game's systems to two barriers inside the
 * application's pipeline.
 */
#include "boot/controllers/game_controller.h"

#include "boot/pipelines/game_systems.h"

namespace tessaro {

GameController::GameController(Contexts& contexts, IView& gameCanvas) : _contexts(contexts) {
  const GameEntity canvas = contexts.game().CreateEntity();
  canvas.isGameCanvas(true);
  canvas.AddView(&gameCanvas);
}

void GameController::Initialize() {
  AppContext& app = _contexts.app();
  auto& gameSystems = app.appSystemsViewBarrier().Value->Add<GameSystems>(_contexts);
  auto& afterEventsSystems = app.appSystemsAfterEventsBarrier().Value->Add<GameAfterEventsSystems>();
  gameSystems.Initialize();
  afterEventsSystems.Initialize();
  // Set last, so that whoever reads the flag, such as `DebugOption::Press`, finds both pipelines
  // initialised.
  app.isGameInitialized(true);
}

}  // namespace tessaro
