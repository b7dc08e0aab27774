#include "services/session/session_feature.h"

#include "app/time/time_service.h"
#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

void StartSession(AppContext& app) {
  app.ReplaceSessionStart(TimeService::Instance().UtcNow());
  TrackingService::Instance().TrackSessionStart();
}

/// Starts the run's first session once the outside services can hear of it.
class StartInitialSessionSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit StartInitialSessionSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AllServicesInitialized().Added()}), _app(contexts.app()) {}

 private:
  bool Filter(AppEntity entity) const override { return entity.areAllServicesInitialized(); }
  void Execute(const std::vector<AppEntity>&) override { StartSession(_app); }

  AppContext& _app;
};

/// Ends the session when the application is paused, and starts the next when it resumes.
class SessionSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit SessionSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AppPaused().AddedOrRemoved()}), _app(contexts.app()) {}

 private:
  // On a phone an ad pauses the application, though the player has not left.
  bool Filter(AppEntity) const override { return _app.hasSessionStart() && !_app.isShowingAd(); }

  void Execute(const std::vector<AppEntity>&) override {
    if (_app.isAppPaused()) {
      const TimeSpan duration = TimeService::Instance().UtcNow() - _app.sessionStart().Value;
      TrackingService::Instance().TracKSessionEnd(static_cast<int>(duration / std::chrono::seconds(1)));
    } else {
      StartSession(_app);
    }
  }

  AppContext& _app;
};

}  // namespace

SessionFeature::SessionFeature(Contexts& contexts) {
  Add<StartInitialSessionSystem>(contexts);
  Add<SessionSystem>(contexts);
}

}  // namespace tessaro
