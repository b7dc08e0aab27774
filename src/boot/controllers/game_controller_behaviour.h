#pragma once

#include "engine/core/run_instance.h"
#include "engine/scene/behaviour.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {

class EngineView;
struct IAudioConfig;

/// The entry behaviour of the game scene. It waits until the application's pipeline tells it to start the game.
class GameControllerBehaviour : public Behaviour, public RunInstance<GameControllerBehaviour> {
 public:
  GameControllerBehaviour(const ILevelConfig& levelConfig, const IAudioConfig& audioConfig)
      : _levelConfig(levelConfig), _audioConfig(audioConfig), _levels(levelConfig) {}

  EngineView* GameCanvas = nullptr;

  void Initialize();

 private:
  const ILevelConfig& _levelConfig;
  const IAudioConfig& _audioConfig;
  LevelService _levels;
};

}  // namespace tessaro
