/*
 * Brings up the application's services and pipeline, then runs that pipeline once per call. The
 * constructor first fills the contexts with configuration and scene parts, and only then builds
 * tracking, ads and the systems, which read from them.
 */
#include "boot/controllers/app_controller.h"

#include "app/config/game_assets.h"
#include "boot/controllers/game_services.h"
#include "sdk/sdks.h"
#include "services/ads/max_ad_provider.h"
#include "services/tracking/create_trackers.h"

namespace tessaro {

AppController::AppController(Contexts& contexts, const GameAssets& config, const AppSceneParts& scene, int appSeed,
                             int viewSeed, ITimeProvider& timeProvider)
    : _contexts(contexts), _random(appSeed, viewSeed), _time(timeProvider) {
  StoreConfiguration(config);
  RegisterScene(scene);
  contexts.app().isUserAffectedByGdpr(_locale.IsUserAffectedByGdpr());

  Sdks& sdks = Sdks::Instance();
  _tracking.emplace(contexts, CreateTrackers(sdks, config.Service));
  _ads.emplace(contexts, std::make_unique<MaxAdProvider>(contexts, sdks.AdMediation()));
  // Uses the `RandomServices` instance, so `_random` has to be constructed by this point.
  GameServices::Initialize();
  _appSystems.emplace(contexts);
}

void AppController::Execute() {
  _appSystems->Execute();
  // Cleanup follows all the systems' work, so what it clears lasts for the whole pass.
  _appSystems->Cleanup();
}

void AppController::StoreConfiguration(const GameAssets& config) {
  _contexts.config().SetSceneConfig(&config.Scene);
  _contexts.config().SetAppConfig(&config.App);
  _contexts.config().SetGameConfig(&config.Game);
  _contexts.config().SetViewConfig(&config.View);
  _contexts.config().SetServiceConfig(&config.Service);

  for (const IThemeConfig& theme : config.Themes) {
    // Compares addresses, not ids: of three themes, the first starts unlocked and seen, the other
    // two neither. With no themes the loop never runs, so `front()` is not reached.
    const bool isOwnedFromTheStart = &theme == &config.Themes.front();
    const AppEntity entity = _contexts.app().CreateEntity();
    entity.AddTheme(theme.Id, &theme);
    entity.isThemeUnlocked(isOwnedFromTheStart);
    entity.isThemeSeen(isOwnedFromTheStart);
  }
}

void AppController::RegisterScene(const AppSceneParts& scene) {
  _contexts.app().SetMainCamera(&scene.MainCamera);
  // Views made for the app canvas look up this entity to find their parent.
  const GameEntity canvas = _contexts.game().CreateEntity();
  canvas.isAppCanvas(true);
  canvas.AddView(&scene.AppCanvas);
  _contexts.audio().SetAppAudioSource(&scene.AppAudioSource);
  _contexts.audio().SetGameAudioSource(&scene.GameAudioSource);
}

}  // namespace tessaro
