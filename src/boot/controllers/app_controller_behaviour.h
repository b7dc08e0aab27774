#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

class AppController;
class EngineView;
class ITimeProvider;
class MainCameraView;
struct GameAssets;

/// The way in from the engine to the whole game: it builds the `AppController` and drives its pipeline.
class AppControllerBehaviour : public Behaviour {
 public:
  AppControllerBehaviour(const GameAssets& config, ITimeProvider& timeProvider, unsigned seed);
  ~AppControllerBehaviour() override;

  MainCameraView* MainCamera = nullptr;
  EngineView* AppCanvas = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  const GameAssets& _config;
  ITimeProvider& _timeProvider;
  unsigned _seed;
  AudioSource _appAudioSource;
  AudioSource _gameAudioSource;
  std::unique_ptr<AppController> _appController;
};

}  // namespace tessaro
