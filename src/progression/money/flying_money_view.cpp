/*
 * Animates a payout as a swarm of pooled coins. The event brings the start point and the number of
 * coins, TakeCoins() gives each a random curve and delay, and Fly() moves them all with one tween
 * before returning them to the pool. Nothing here touches the money itself.
 */
#include "progression/money/flying_money_view.h"

#include "app/config/view_config.h"
#include "app/random/random_service.h"
#include "app/util/bezier.h"
#include "engine/tween/tween.h"
#include "progression/money/coin_builders.h"

namespace tessaro {

FlyingMoneyView::FlyingMoneyView()
    : _pool([this]() -> Object& { return GetObject().Instantiate("Coin", [](Object& coin) { AddCoin(coin); }); },
            [](Object& coin, bool isTaken) { coin.SetActive(isTaken); }) {}

void FlyingMoneyView::OnAnyStartFlyingParticles(GameEntity /*entity*/, Vec2 screenPosition, int amount) {
  const std::vector<GameEntity> targets = _contexts.game().GetGroup(GameMatcher::TargetFlyingParticles()).GetEntities();
  // Without a money display there is nowhere to fly to, so the coins are skipped.
  if (targets.empty()) return;

  const Vec2 target = targets.back().targetFlyingParticles().ScreenPosition();
  // The scatter grows with the distance: 800 units at a factor of 0.25 let each curve bend by up
  // to 200 units along either axis.
  const float spread = glm::distance(screenPosition, target) * _contexts.config().view().FlyingMoneyCurveDistance;
  Fly(TakeCoins(amount, screenPosition, spread), {screenPosition, 0}, {target, 0});
}

void FlyingMoneyView::OnCreate() { _listener.Create(_contexts.game()).AddAnyStartFlyingParticlesListener(*this); }

std::vector<FlyingMoneyView::Coin> FlyingMoneyView::TakeCoins(int amount, Vec2 from, float spread) {
  RandomService& random = RandomService::View();
  std::vector<Coin> coins;
  coins.reserve(amount);
  for (int i = 0; i < amount; ++i) {
    Object& coin = _pool.Get();
    coin.SetPosition({from, 0});
    const float x = random.Float(from.x - spread, from.x + spread);
    const float y = random.Float(from.y - spread, from.y + spread);
    coins.push_back({&coin, {x, y, 0}, random.Float(0, _contexts.config().view().FlyingMoneyDelay)});
  }
  return coins;
}

void FlyingMoneyView::Fly(const std::vector<Coin>& coins, Vec3 from, Vec3 to) {
  const auto move = [coins, from, to](float time) {
    // Time runs from 0 to FlyingMoneyDelay + 1, and each coin flies for one unit of it. With a
    // greatest delay of 0.5, a coin delayed by 0.2 is visible between 0.2 and 1.2, and even the
    // latest has landed by 1.5.
    for (const Coin& coin : coins) {
      const float progress = time - coin.Delay;
      coin.Element->SetPosition(Bezier::GetPoint(from, coin.TangentPosition, coin.TangentPosition, to, progress));
      coin.Element->SetActive(progress > 0 && progress < 1);
    }
  };
  const IViewConfig& config = _contexts.config().view();
  TweenValue(*this, 0, config.FlyingMoneyDelay + 1, config.FlyingMoneyDuration, move).OnComplete([this, coins] {
    for (const Coin& coin : coins) _pool.Push(*coin.Element);
  });
}

}  // namespace tessaro
