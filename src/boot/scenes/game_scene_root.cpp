/*
 * Waits for the game to be initialized, then shows the scene's root, opens the interface with a
 * menu or level, and marks the game ready last.
 */
#include "boot/scenes/game_scene_root.h"

#include "app/save/savegame_service.h"
#include "app/views/view_game_context_extension.h"
#include "puzzle/flow/level_requests.h"

namespace tessaro {

void GameSceneRoot::OnCreate() {
  SceneRootBehaviour::OnCreate();
  _listener.Create(Contexts::sharedInstance().app()).AddAnyGameInitializedListener(*this);
}

void GameSceneRoot::OnAnyGameInitialized(AppEntity /*entity*/) {
  Contexts& contexts = Contexts::sharedInstance();
  GetObject().SetActive(true);
  ViewGameContextExtension::CreateGameCanvasView(contexts.game(), "GameUi", true);
  ViewGameContextExtension::CreateGameCanvasView(contexts.game(), "BottomUi", true);
  // Level 0 stands for the whole history: until it is complete, each start goes straight into it.
  if (SavegameService::Instance().IsLevelComplete(0)) {
    ViewGameContextExtension::CreateGameScreen(contexts.game(), "MainMenu", true);
  } else {
    RequestLevel(contexts, 0);
  }
  contexts.app().isGameReady(true);
}

}  // namespace tessaro
