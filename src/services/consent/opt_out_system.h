#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "sdk/sdks.h"

namespace tessaro {

/// Stops all recording as soon as the player opts out, since the trackers hear of that only at the next start.
class OptOutSystem : public ReactiveSystem<AppEntity> {
 public:
  OptOutSystem(Contexts& contexts, Sdks& sdks)
      : ReactiveSystem(contexts.app(), {AppMatcher::Gdpr().Added()}), _app(contexts.app()), _sdks(sdks) {}

 private:
  // Until consent is settled nothing is recorded, and the player may still switch sharing back on for this run.
  bool Filter(AppEntity entity) const override {
    return entity.hasGdpr() && entity.gdpr().Value == GdprConsent::OptOut && _app.hasContinueWithGdprConsent();
  }

  void Execute(const std::vector<AppEntity>&) override { _sdks.StopRecording(); }

  AppContext& _app;
  Sdks& _sdks;
};

}  // namespace tessaro
