#pragma once

#include <optional>

#include "app/random/random_service.h"
#include "app/time/time_service.h"
#include "boot/pipelines/app_systems.h"
#include "services/ads/ad_service.h"
#include "services/consent/locale_service.h"
#include "services/consent/opt_out_listener.h"
#include "services/haptics/taptic_feedback_service.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

struct GameAssets;

/// The parts of the application scene that the rest of the game reaches through the contexts.
struct AppSceneParts {
  MainCameraView& MainCamera;
  IView& AppCanvas;
  AudioSource& AppAudioSource;
  AudioSource& GameAudioSource;
};

/// Puts the configuration into the contexts, and owns the services and the application's pipeline.
class AppController {
 public:
  AppController(Contexts& contexts, const GameAssets& config, const AppSceneParts& scene, int appSeed, int viewSeed,
                ITimeProvider& timeProvider);

  void Initialize() { _appSystems->Initialize(); }
  /// One pass of the pipeline.
  void Execute();
  void Pause() { _contexts.app().isAppPaused(true); }
  void Resume() { _contexts.app().isAppPaused(false); }
  void TearDown() { _appSystems->TearDown(); }

 private:
  void StoreConfiguration(const GameAssets& config);
  void RegisterScene(const AppSceneParts& scene);

  Contexts& _contexts;
  LocaleService _locale;
  OptOutListener _optOut{_contexts.app()};
  RandomServices _random;
  TimeService _time;
  TapticFeedbackService _taptics;
  // These need the configuration in the contexts.
  std::optional<TrackingService> _tracking;
  std::optional<AdService> _ads;
  std::optional<AppSystems> _appSystems;
};

}  // namespace tessaro
