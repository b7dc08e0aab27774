#pragma once

#include "boot/scenes/scene_root_behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Opens the splash, and the consent popup when the player has to answer it.
class AppSceneRoot : public SceneRootBehaviour, public IAnyAppInitializedListener {
 public:
  void OnAnyAppInitialized(AppEntity entity) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static void AntiLagFrame();

  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
