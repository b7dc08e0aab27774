/*
 * Keeps one dimming layer under the open popups that share its parent. A change of a modal stack
 * makes it collect those popups, move beneath the oldest and take its strength from the newest, or
 * fade out when there are none. `_dimming` holds the current strength and decides whether a call
 * has anything to do.
 */
#include "ui/pages/ui_popup_background.h"

#include "app/views/engine_view.h"
#include "engine/tween/shortcuts.h"
#include "ui/pages/ui_popup.h"

namespace tessaro {
namespace {

/// The dimming is there before the popup is.
constexpr float kFadeInSpeedUp = 1.5F;

// Scales the theme's own alpha: 0.8 with a dimming of 0.5 gives 0.4.
Color Dimmed(const IThemeConfig& theme, float dimming) {
  return theme.PopupBackground.Color.WithA(theme.PopupBackground.Color.A * dimming);
}

}  // namespace

std::vector<const Object*> OpenPopupsBeside(const Object& object) {
  std::vector<const Object*> popups;
  const AppEntity stack = Contexts::sharedInstance().app().GetEntityWithModalStack(ModalCategory::Popup);
  for (const GameEntity popup : stack.modalStack().Value) {
    // A popup can be in the stack without a view, and then has no object to compare.
    if (!popup.hasView()) continue;
    const Object& other = popup.view().Value->GetObject();
    if (other.Parent() == object.Parent()) popups.push_back(&other);
  }
  return popups;
}

// For either stack, since a new screen comes between the dimming and the popups.
void UiPopupBackground::OnAnyModalStack(AppEntity, ModalCategory, const std::vector<GameEntity>&) {
  const std::vector<const Object*> popups = OpenPopupsBeside(GetObject());
  if (popups.empty()) return Hide();
  MoveBeneath(*popups.front());
  Show(popups.back()->Get<UiPopup>()->Dimming);
}

void UiPopupBackground::OnThemeChanged(const IThemeConfig& theme) {
  UpdateState();
  // With no popup open there is nothing to recolour, and a fade-out that is still running goes on.
  if (!_dimming) return;
  // The running tween heads for the old theme's colour and would overwrite the new one.
  _tween.Kill();
  Background->SetColor(Dimmed(theme, *_dimming));
}

void UiPopupBackground::OnCreate() {
  _listener.Create(Contexts::sharedInstance().app()).AddAnyModalStackListener(*this);
  GetObject().SetActive(false);
}

void UiPopupBackground::MoveBeneath(const Object& popup) {
  const int index = popup.SiblingIndex();
  // Leaving a lower place shifts the popup down by one. From 0 with the popup at 3, the target is
  // 2, and the popup ends at 3 again; from 4 with the popup at 2, the target is 2 itself.
  GetObject().SetSiblingIndex(GetObject().SiblingIndex() < index ? index - 1 : index);
}

void UiPopupBackground::Show(float dimming) {
  // An unchanged strength leaves the running fade alone, so stack changes that do not affect it
  // cause no restart.
  if (std::exchange(_dimming, dimming) == dimming) return;
  const IThemeConfig& theme = Element().Theme();
  // Only an inactive layer starts from clear; one that is still visible keeps the colour it has.
  if (!GetObject().IsActive()) Background->SetColor(theme.PopupBackground.Color.WithA(0));
  GetObject().SetActive(true);
  // A theme duration of 0.3 s gives a fade of 0.3 / 1.5 = 0.2 s.
  _tween = ColorTo(*Background, Dimmed(theme, dimming), theme.PopupAnimationDuration / kFadeInSpeedUp);
}

void UiPopupBackground::Hide() {
  if (!std::exchange(_dimming, std::nullopt)) return;
  _tween = FadeTo(*Background, 0, Element().Theme().PopupAnimationDuration).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

}  // namespace tessaro
