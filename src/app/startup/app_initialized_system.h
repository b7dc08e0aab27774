#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Sets `AppInitialized` once both the services and the scenes are ready.
class AppInitializedSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit AppInitializedSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(),
                       {AppMatcher::AllServicesInitialized().Added(), AppMatcher::AllScenesPreloaded().Added()}),
        _app(contexts.app()) {}

 private:
  bool Filter(AppEntity /*entity*/) const override {
    return _app.areAllServicesInitialized() && _app.areAllScenesPreloaded();
  }
  void Execute(const std::vector<AppEntity>& /*entities*/) override { _app.isAppInitialized(true); }

  AppContext& _app;
};

}  // namespace tessaro
