#include "progression/login_gift/login_gifts_feature.h"

#include "app/config/game_config.h"
#include "app/time/time_service.h"
#include "app/views/view_game_context_extension.h"
#include "ecs/systems/reactive_system.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

constexpr char kKey[] = "LoginGifts.LastGift";
constexpr float kPopupDelaySeconds = 0.5F;

/// Loads and saves the time of the last gift. For a new player it is the first start.
class LastLoginGiftUserDataSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit LastLoginGiftUserDataSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), {GameMatcher::LastLoginGift().Added()}), _game(contexts.game()) {}

  void Initialize() override {
    const std::optional<std::string> saved = Preferences::Instance().FindString(kKey);
    _game.SetLastLoginGift(saved ? DateTime::FromTicksText(*saved).value_or(DateTime())
                                 : TimeService::Instance().UtcNow());
  }

 private:
  bool Filter(GameEntity entity) const override { return entity.hasLastLoginGift(); }

  void Execute(const std::vector<GameEntity>& /*entities*/) override {
    Preferences::Instance().SetString(kKey, std::to_string(_game.lastLoginGift().Value.Ticks()));
  }

  GameContext& _game;
};

/// At the start and on each return from the background, makes the popup agree with whether a gift is due.
class LoginGiftSystem : public ReactiveSystem<AppEntity>, public Mortal {
 public:
  explicit LoginGiftSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AppPaused().Removed()}), _contexts(contexts) {}

  void Initialize() override { CheckGift(); }

 private:
  void Execute(const std::vector<AppEntity>& /*entities*/) override { CheckGift(); }

  void CheckGift() {
    const GameEntity popup = _contexts.game().loginGiftMenuEntity();
    if (IsDue() && !popup) DelayedCall(*this, kPopupDelaySeconds, [this] { OpenPopupIfDue(); });
    if (!IsDue() && popup) popup.isDestroyed(true);
  }

  // Asks again, because during the delay another return may have opened the popup, or the clock may have moved.
  void OpenPopupIfDue() {
    if (!IsDue() || _contexts.game().isLoginGiftMenu()) return;
    ViewGameContextExtension::CreateGamePopup(_contexts.game(), "LoginGiftPopup", true).isLoginGiftMenu(true);
  }

  bool IsDue() const {
    const TimeSpan waited = TimeService::Instance().UtcNow() - _contexts.game().lastLoginGift().Value;
    return TotalHours(waited) >= _contexts.config().game().LoginGiftCooldownInHours;
  }

  Contexts& _contexts;
};

}  // namespace

LoginGiftsFeature::LoginGiftsFeature(Contexts& contexts) {
  Add<LastLoginGiftUserDataSystem>(contexts);
  Add<LoginGiftSystem>(contexts);
}

}  // namespace tessaro
