#include "ui/pages/ui_popup_background.h"

#include "app/views/engine_view.h"
#include "engine/tween/shortcuts.h"

namespace tessaro {
namespace {

/// The dimming is there before the popup is.
constexpr float kFadeInSpeedUp = 1.5F;

}  // namespace

void UiPopupBackground::OnAnyModalStack(AppEntity, ModalCategory category, const std::vector<GameEntity>& value) {
  if (category != ModalCategory::Popup) return;
  for (const GameEntity popup : value) {
    if (!popup.hasView()) continue;
    const Object& object = popup.view().Value->GetObject();
    if (object.Parent() != GetObject().Parent()) continue;
    MoveBeneath(object);
    return Show();
  }
  Hide();
}

void UiPopupBackground::OnThemeChanged(const IThemeConfig& theme) {
  UpdateState();
  if (!_isShowing) return;
  _tween.Kill();
  Background->SetColor(theme.PopupBackground.Color);
}

void UiPopupBackground::OnCreate() {
  _listener.Create(Contexts::sharedInstance().app()).AddAnyModalStackListener(*this);
  GetObject().SetActive(false);
}

void UiPopupBackground::MoveBeneath(const Object& popup) {
  const int index = popup.SiblingIndex();
  GetObject().SetSiblingIndex(GetObject().SiblingIndex() < index ? index - 1 : index);
}

void UiPopupBackground::Show() {
  if (std::exchange(_isShowing, true)) return;
  const IThemeConfig& theme = Element().Theme();
  if (!GetObject().IsActive()) Background->SetColor(theme.PopupBackground.Color.WithA(0));
  GetObject().SetActive(true);
  _tween = ColorTo(*Background, theme.PopupBackground.Color, theme.PopupAnimationDuration / kFadeInSpeedUp);
}

void UiPopupBackground::Hide() {
  if (!std::exchange(_isShowing, false)) return;
  _tween = FadeTo(*Background, 0, Element().Theme().PopupAnimationDuration).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

}  // namespace tessaro
