/*
 * Derives three values on the game context: the theme price, whether unlocked themes are unseen,
 * and whether one can be bought. The first two follow the theme flags on the app entities, and the
 * third follows the money and the price. The price is thus the link between the systems: unlocking
 * a theme replaces it, which in turn triggers the purchase check.
 */
#include "progression/themes/theme_feature.h"

#include "app/config/game_config.h"
#include "app/theme/theme_service.h"
#include "app/util/saturate.h"
#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

/// Raises the price with every theme beyond the first, however it was unlocked.
class ThemeCostSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit ThemeCostSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::ThemeUnlocked().AddedOrRemoved()}),
        _contexts(contexts),
        _unlocked(contexts.app().GetGroup(AppMatcher::ThemeUnlocked())) {}

  // Sets the price at the start, without waiting for a theme to be unlocked.
  void Initialize() override { UpdateCost(); }

 private:
  void Execute(const std::vector<AppEntity>& /*entities*/) override { UpdateCost(); }

  void UpdateCost() {
    const IGameConfig& config = _contexts.config().game();
    // With a base of 100 and an increase of 50, one unlocked theme gives a price of 100 and three
    // give 200. The 64-bit count keeps the product wide until Saturate narrows it.
    const std::int64_t increases = _unlocked.count() - 1;
    _contexts.game().ReplaceThemeCost(Saturate(config.BaseThemeCost + config.ThemeCostIncrease * increases));
  }

  Contexts& _contexts;
  Group<AppEntity> _unlocked;
};

/// Keeps `UnseenThemes` set while more themes are unlocked than seen.
class UnseenThemesSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit UnseenThemesSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(),
                       {AppMatcher::ThemeUnlocked().AddedOrRemoved(), AppMatcher::ThemeSeen().AddedOrRemoved()}),
        _game(contexts.game()),
        _unlocked(contexts.app().GetGroup(AppMatcher::ThemeUnlocked())),
        _seen(contexts.app().GetGroup(AppMatcher::ThemeSeen())) {}

  void Initialize() override { UpdateFlag(); }

 private:
  void Execute(const std::vector<AppEntity>& /*entities*/) override { UpdateFlag(); }
  // Only the totals are compared, which relies on a theme being marked as seen only when it is
  // also unlocked.
  void UpdateFlag() { _game.hasUnseenThemes(_seen.count() < _unlocked.count()); }

  GameContext& _game;
  Group<AppEntity> _unlocked;
  Group<AppEntity> _seen;
};

/// Keeps `CanPurchaseTheme` set while a theme is for sale and the money suffices.
class ThemeCanPurchaseSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit ThemeCanPurchaseSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), {GameMatcher::Money().AddedOrRemoved(), GameMatcher::ThemeCost().Added()}),
        _game(contexts.game()) {}

 private:
  // Without money there is no amount to compare, so Execute would have nothing to read.
  bool Filter(GameEntity /*entity*/) const override { return _game.hasMoney(); }

  void Execute(const std::vector<GameEntity>& /*entities*/) override {
    const bool isForSale = !ThemeService::GetLockedThemes(ThemeUnlockMode::Money).empty();
    // An amount equal to the price suffices. The price must exist by now, which ThemeCostSystem
    // sees to in Initialize.
    _game.isCanPurchaseTheme(isForSale && _game.money().Value >= _game.themeCost().Value);
  }

  GameContext& _game;
};

}  // namespace

ThemeFeature::ThemeFeature(Contexts& contexts) {
  Add<ThemeCostSystem>(contexts);
  Add<UnseenThemesSystem>(contexts);
  Add<ThemeCanPurchaseSystem>(contexts);
}

}  // namespace tessaro
