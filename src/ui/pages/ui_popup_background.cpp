#include "ui/pages/ui_popup_background.h"

#include "app/views/engine_view.h"
#include "engine/tween/shortcuts.h"
#include "ui/pages/ui_popup.h"

namespace tessaro {
namespace {

/// The dimming is there before the popup is.
constexpr float kFadeInSpeedUp = 1.5F;

Color Dimmed(const IThemeConfig& theme, float dimming) {
  return theme.PopupBackground.Color.WithA(theme.PopupBackground.Color.A * dimming);
}

}  // namespace

void UiPopupBackground::OnAnyModalStack(AppEntity, ModalCategory category, const std::vector<GameEntity>& value) {
  if (category != ModalCategory::Popup) return;
  const Object* lowest = nullptr;
  float dimming = 0;
  for (const GameEntity popup : value) {
    if (!popup.hasView()) continue;
    const Object& object = popup.view().Value->GetObject();
    if (object.Parent() != GetObject().Parent()) continue;
    if (lowest == nullptr) lowest = &object;
    dimming = object.Get<UiPopup>()->Dimming;
  }
  if (lowest == nullptr) return Hide();
  MoveBeneath(*lowest);
  Show(dimming);
}

void UiPopupBackground::OnThemeChanged(const IThemeConfig& theme) {
  UpdateState();
  if (!_dimming) return;
  _tween.Kill();
  Background->SetColor(Dimmed(theme, *_dimming));
}

void UiPopupBackground::OnCreate() {
  _listener.Create(Contexts::sharedInstance().app()).AddAnyModalStackListener(*this);
  GetObject().SetActive(false);
}

void UiPopupBackground::MoveBeneath(const Object& popup) {
  const int index = popup.SiblingIndex();
  GetObject().SetSiblingIndex(GetObject().SiblingIndex() < index ? index - 1 : index);
}

void UiPopupBackground::Show(float dimming) {
  if (std::exchange(_dimming, dimming) == dimming) return;
  const IThemeConfig& theme = Element().Theme();
  if (!GetObject().IsActive()) Background->SetColor(theme.PopupBackground.Color.WithA(0));
  GetObject().SetActive(true);
  _tween = ColorTo(*Background, Dimmed(theme, dimming), theme.PopupAnimationDuration / kFadeInSpeedUp);
}

void UiPopupBackground::Hide() {
  if (!std::exchange(_dimming, std::nullopt)) return;
  _tween = FadeTo(*Background, 0, Element().Theme().PopupAnimationDuration).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

}  // namespace tessaro
