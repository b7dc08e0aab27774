/*
 * Passes the application's `AppInitialized` flag on to the behaviour of the game scene as a call
 * to start.
 */
#pragma once

#include "boot/controllers/game_controller_behaviour.h"
#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Starts the game once the application is initialised.
class InitializeGameControllerSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit InitializeGameControllerSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AppInitialized().Added()}) {}

 private:
  bool Filter(AppEntity entity) const override { return entity.isAppInitialized(); }
  void Execute(const std::vector<AppEntity>& /*entities*/) override {
    // The entities are not needed, so a batch of whatever size starts the game once. The
    // behaviour's instance must exist by now.
    GameControllerBehaviour::Instance().Initialize();
  }
};

}  // namespace tessaro
