#pragma once

#include <vector>

#include "engine/world/particle_emitter.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Fires confetti from both sides of the screen, from a level's completion until its popup opens.
class LevelCompleteParticles : public Behaviour, public IAnyLevelCompleteListener {
 public:
  static void Build(Object& root);

  void OnAnyLevelComplete(GameEntity entity) override;

 protected:
  void OnCreate() override;

 private:
  void Play();
  void Stop();

  std::vector<ParticleEmitter*> _particleSystems;
  ListenerEntity<GameEntity> _listener;
};

}  // namespace tessaro
