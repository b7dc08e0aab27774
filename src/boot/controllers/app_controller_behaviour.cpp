#include "boot/controllers/app_controller_behaviour.h"

#include "app/config/game_assets.h"
#include "app/views/engine_view.h"
#include "boot/controllers/app_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/core/frame_time.h"

namespace tessaro {

AppControllerBehaviour::AppControllerBehaviour(const GameAssets& config, ITimeProvider& timeProvider, unsigned seed)
    : _config(config), _timeProvider(timeProvider), _seed(seed) {}

AppControllerBehaviour::~AppControllerBehaviour() = default;

void AppControllerBehaviour::OnCreate() {
  FrameTime::Instance().SetTargetFrameRate(_config.App.TargetFrameRate);
  RandomService seeds(static_cast<int>(_seed));
  const int appSeed = seeds.Int();
  const int viewSeed = seeds.Int();
  const AppSceneParts scene{*MainCamera, *AppCanvas, _appAudioSource, _gameAudioSource};
  _appController =
      std::make_unique<AppController>(Contexts::sharedInstance(), _config, scene, appSeed, viewSeed, _timeProvider);
}

void AppControllerBehaviour::OnStart() {
  _appController->Initialize();
  // Only now are there a theme and a safe area for its widgets to read.
  AppCanvas->GetObject().GetInParents<Canvas>()->GetObject().SetActive(true);
}

void AppControllerBehaviour::OnUpdate() { _appController->Execute(); }

void AppControllerBehaviour::OnApplicationPause(bool isPaused) {
  if (!isPaused) return _appController->Resume();
  _appController->Pause();
  // There may never be another frame, so the systems hear of the pause, and save, right away.
  _appController->Execute();
}

void AppControllerBehaviour::OnApplicationQuit() { _appController->TearDown(); }

}  // namespace tessaro
