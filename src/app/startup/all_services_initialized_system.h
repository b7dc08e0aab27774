#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Sets `AllServicesInitialized` once no outside service is still starting. It comes after the systems that start them.
class AllServicesInitializedSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit AllServicesInitializedSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::PendingInitialization().Removed()}),
        _app(contexts.app()),
        _pending(_app.GetGroup(AppMatcher::PendingInitialization())) {}

  void Initialize() override { CheckAllServicesInitialized(); }

 private:
  void Execute(const std::vector<AppEntity>& /*entities*/) override { CheckAllServicesInitialized(); }

  void CheckAllServicesInitialized() {
    if (_pending.empty()) _app.areAllServicesInitialized(true);
  }

  AppContext& _app;
  Group<AppEntity> _pending;
};

}  // namespace tessaro
