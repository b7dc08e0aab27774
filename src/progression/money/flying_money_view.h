#pragma once

#include <vector>

#include "app/views/custom_object_pool.h"
#include "engine/scene/object.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Lets the coins of each payout fly from the paying button to the money display. It belongs on a canvas.
class FlyingMoneyView : public Behaviour, public IAnyStartFlyingParticlesListener {
 public:
  FlyingMoneyView();

  void OnAnyStartFlyingParticles(GameEntity entity, Vec2 screenPosition, int amount) override;

 protected:
  void OnCreate() override;

 private:
  struct Coin {
    Object* Element;
    Vec3 TangentPosition;
    /// As a share of the time that the coin is in the air.
    float Delay;
  };

  std::vector<Coin> TakeCoins(int amount, Vec2 from, float spread);
  void Fly(const std::vector<Coin>& coins, Vec3 from, Vec3 to);

  Contexts& _contexts = Contexts::sharedInstance();
  ListenerEntity<GameEntity> _listener;
  CustomObjectPool<Object> _pool;
};

}  // namespace tessaro
