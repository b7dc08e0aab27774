/*
 * Runs the theme shop: it keeps the cost and the unlock button up to date, and sells a theme by
 * way of the roulette. A click on the unlock button picks the theme and starts the spin, and only
 * the end of the spin calls `Buy`, which takes the money and unlocks. Changes of cost or money
 * lead back to `CheckButtonState`. `Build` must have set the widget pointers and the button map
 * before any of this runs.
 */
#include "progression/themes/theme_selector_screen_view.h"

#include "app/config/game_config.h"
#include "app/theme/theme_service.h"
#include "progression/money/wallet.h"
#include "progression/themes/theme_button.h"
#include "progression/themes/theme_roulette.h"
#include "services/ads/ad_button.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

void ThemeSelectorScreenView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  entity.AddAnyThemeCostListener(*this);
  entity.AddAnyMoneyListener(*this);
  // Sets the label and the button from the present values, without waiting for a change.
  UpdateThemeCost();
}

void ThemeSelectorScreenView::OnDestroyed(GameEntity entity) {
  // The back key works during the roulette. The player gets the theme now, and need not wait on a dead menu.
  _roulette->Finish();
  ModalUiScreen::OnDestroyed(entity);
}

void ThemeSelectorScreenView::AddListeners() {
  UnlockRandomButton->AddClickListener(*this, [this] { UnlockRandomTheme(); });
  GetMoneyThroughAdsButton->AddClickListener(*this, [this] { GetMoneyThroughAds(); });
}

void ThemeSelectorScreenView::RemoveListeners() {
  UnlockRandomButton->RemoveAllClickListeners();
  GetMoneyThroughAdsButton->RemoveAllClickListeners();
}

void ThemeSelectorScreenView::OnThemeButtonSelected(const ThemeButton& selected) {
  for (const auto& [id, button] : _themeButtons) {
    if (button != &selected) button->Deselect();
  }
}

void ThemeSelectorScreenView::UpdateThemeCost() {
  CostsText->SetText(std::to_string(_contexts.game().themeCost().Value));
  CheckButtonState();
}

void ThemeSelectorScreenView::CheckButtonState() { UnlockRandomButton->Element().SetEnabled(CanBuyTheme()); }

bool ThemeSelectorScreenView::HasEnoughMoney() const {
  return _contexts.game().money().Value >= _contexts.game().themeCost().Value;
}

bool ThemeSelectorScreenView::CanBuyTheme() const {
  return HasEnoughMoney() && !ThemeService::GetLockedThemes(ThemeUnlockMode::Money).empty();
}

void ThemeSelectorScreenView::UnlockRandomTheme() {
  if (!CanBuyTheme()) return;

  // The first locked theme is the one that will be bought. The buttons are gathered in the same
  // order, so the light ends on the button of that very theme. `CanBuyTheme` has made sure that
  // the list is not empty.
  const std::vector<const IThemeConfig*> locked = ThemeService::GetLockedThemes(ThemeUnlockMode::Money);
  std::vector<ThemeButton*> buttons;
  for (const IThemeConfig* theme : locked) buttons.push_back(_themeButtons.at(theme->Id));
  _roulette->Spin(std::move(buttons), [this, next = locked.front()] { Buy(*next); });
}

void ThemeSelectorScreenView::Buy(const IThemeConfig& theme) {
  const AppEntity themeEntity = _contexts.app().GetEntityWithTheme(theme.Id);
  // The order matters: a theme that is already unlocked costs nothing, and none is unlocked unless
  // the spending succeeds.
  if (!themeEntity.isThemeUnlocked() && Wallet::TrySpend(_contexts, _contexts.game().themeCost().Value)) {
    themeEntity.isThemeUnlocked(true);
    _themeButtons.at(theme.Id)->ApplyTheme();
  }
  // The purchase may have taken the last locked theme, and then the button must go dead however
  // much money is left.
  CheckButtonState();
}

void ThemeSelectorScreenView::GetMoneyThroughAds() {
  Wallet::PayOut(_contexts, _contexts.config().game().AdReward, GetMoneyThroughAdsButton->GetObject().Position());
}

}  // namespace tessaro
