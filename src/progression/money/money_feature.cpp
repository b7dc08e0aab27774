/*
 * Keeps the `Money` component and its stored value in step, by way of the shared system for stored
 * ints.
 */
#include "progression/money/money_feature.h"

#include <algorithm>

#include "app/save/stored_int_system.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

class MoneyUserDataSystem : public StoredIntSystem<GameEntity> {
 public:
  explicit MoneyUserDataSystem(Contexts& contexts)
      : StoredIntSystem(contexts.game(), GameMatcher::Money().Added(), "Money"), _game(contexts.game()) {}

 private:
  bool Filter(GameEntity entity) const override { return entity.hasMoney(); }
  // A first start has nothing stored and begins with 0. A negative stored amount, such as -5, is
  // also raised to 0.
  void Load(std::optional<int> stored) override { _game.ReplaceMoney(std::max(stored.value_or(0), 0)); }
  int ValueToStore() const override { return _game.money().Value; }

  GameContext& _game;
};

}  // namespace

MoneyFeature::MoneyFeature(Contexts& contexts) { Add<MoneyUserDataSystem>(contexts); }

}  // namespace tessaro
