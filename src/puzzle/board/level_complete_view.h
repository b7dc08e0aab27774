#pragma once

#include "engine/scene/object.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Sends a wave through the tiles of a completed level, from the bottom left to the top right.
class LevelCompleteView : public Behaviour, public IAnyLevelCompleteListener {
 public:
  static void Build(Object& root) { root.Add<LevelCompleteView>(); }

  void OnAnyLevelComplete(GameEntity entity) override;

 protected:
  void OnCreate() override;

 private:
  ListenerEntity<GameEntity> _listener;
};

}  // namespace tessaro
