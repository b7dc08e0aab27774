#include "progression/money/money_feature.h"

#include "ecs/systems/reactive_system.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

constexpr char kKey[] = "Money";

class MoneyUserDataSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit MoneyUserDataSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), {GameMatcher::Money().Added()}), _game(contexts.game()) {}

  void Initialize() override { _game.ReplaceMoney(Preferences::Instance().GetInt(kKey)); }

 private:
  bool Filter(GameEntity entity) const override { return entity.hasMoney(); }
  void Execute(const std::vector<GameEntity>& /*entities*/) override { Preferences::Instance().SetInt(kKey, _game.money().Value); }

  GameContext& _game;
};

}  // namespace

MoneyFeature::MoneyFeature(Contexts& contexts) { Add<MoneyUserDataSystem>(contexts); }

}  // namespace tessaro
