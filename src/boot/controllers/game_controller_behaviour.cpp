/*
 * Hands the game scene's configuration to the contexts and starts the game.
 */
#include "boot/controllers/game_controller_behaviour.h"

#include "app/config/scene_config.h"
#include "app/views/engine_view.h"
#include "boot/controllers/game_controller.h"
#include "engine/scene/scenes.h"

namespace tessaro {

void GameControllerBehaviour::Initialize() {
  Contexts& contexts = Contexts::sharedInstance();
  contexts.config().SetLevelConfig(&_levelConfig);
  contexts.config().SetAudioConfig(&_audioConfig);
  Scenes::Instance().SetActive(contexts.config().scene().StartIndex);
  // The controller can be a temporary, because the application's pipeline keeps the systems that
  // it adds.
  GameController(contexts, *GameCanvas).Initialize();
}

}  // namespace tessaro
