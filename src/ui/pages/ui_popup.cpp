/*
 * Takes a dialog to its shown or hidden look by fading and scaling it together for the theme's
 * duration, and switches its touches at the start of the move.
 */
#include "ui/pages/ui_popup.h"

#include "engine/tween/shortcuts.h"

namespace tessaro {
namespace {

constexpr Vec3 kHiddenScale(0.8F, 0.8F, 1);

}  // namespace

void UiPopup::OnCreate() {
  // Matches the look that AnimateTo gives a hidden popup, so that the first Show grows and fades
  // in from it.
  CanvasGroup->SetAlpha(0);
  CanvasGroup->SetBlocksRaycasts(false);
  GetObject().SetLocalScale(kHiddenScale);
}

void UiPopup::ApplyTheme(const IThemeConfig& theme) {
  Popup->SetSprite(theme.PopupSprite);
  Popup->SetColor(theme.PopupColor);
}

void UiPopup::AnimateTo(Pose pose, Sequence& transition) {
  const IThemeConfig& theme = Element().Theme();
  const float seconds = theme.PopupAnimationDuration;
  // Suspended counts as not shown, so a suspended popup looks the same as a hidden one.
  const bool isShown = pose == Pose::Shown;

  // Parts that wire themselves must not be tapped once the popup is leaving.
  CanvasGroup->SetBlocksRaycasts(isShown);
  Tween scale = ScaleTo(GetObject(), isShown ? Vec3(1) : kHiddenScale, seconds);
  if (isShown) scale.SetEase(theme.PopupAnimationEase);
  transition.Append(FadeTo(*CanvasGroup, isShown ? 1 : 0, seconds)).Join(scale);
}

}  // namespace tessaro
