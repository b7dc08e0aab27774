/*
 * Changes the `Money` component, with payouts and purchases both going through Add().
 */
#include "progression/money/wallet.h"

#include "app/config/view_config.h"
#include "app/util/saturate.h"

namespace tessaro {

void Wallet::Add(Contexts& contexts, int amount) {
  GameContext& game = contexts.game();
  // Summed in 64 bits, so that the addition cannot overflow before it is limited.
  game.ReplaceMoney(Saturate(std::int64_t{game.money().Value} + amount));
}

void Wallet::PayOut(Contexts& contexts, int amount, Vec2 from) {
  Add(contexts, amount);
  // The number of coins comes from the config, whatever the amount paid.
  contexts.game().CreateEntity().AddStartFlyingParticles(from, contexts.config().view().FlyingMoneyParticles);
}

bool Wallet::TrySpend(Contexts& contexts, int price) {
  // A price equal to the money is accepted and leaves 0.
  if (contexts.game().money().Value < price) return false;
  Add(contexts, -price);
  return true;
}

}  // namespace tessaro
