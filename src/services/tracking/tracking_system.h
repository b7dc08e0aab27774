#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

/// Tells the trackers of the player's consent once the outside services have started.
class TrackingSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit TrackingSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AllServicesInitialized().Added()}), _contexts(contexts) {}

 private:
  bool Filter(AppEntity entity) const override { return entity.areAllServicesInitialized(); }

  void Execute(const std::vector<AppEntity>&) override {
    TrackingService::Instance().SetGdprConsent(_contexts.app().continueWithGdprConsent().Value);
  }

  Contexts& _contexts;
};

}  // namespace tessaro
