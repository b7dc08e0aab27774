#pragma once

#include "boot/scenes/scene_root_behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Opens the in-game interface, and then the main menu or, for a new player, the first level.
class GameSceneRoot : public SceneRootBehaviour, public IAnyGameInitializedListener {
 public:
  void OnAnyGameInitialized(AppEntity entity) override;

 protected:
  void OnCreate() override;

 private:
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
