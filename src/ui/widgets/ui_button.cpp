/*
 * Restyles a button's picture, caption and highlights: UpdateState switches the animations with
 * the enabled state, and ApplyLook picks the colour for up, down or disabled.
 */
#include "ui/widgets/ui_button.h"

namespace tessaro {

void UiButton::UpdateState() {
  UiButtonBase::UpdateState();
  for (UiAnimation* animation : Animations) animation->SetEnabled(Element().IsEnabledInHierarchy());
}

void UiButton::ApplyLook(Look look, const IThemeConfig& theme) {
  const UiButtonStyleContent& style = theme.StyleContent(Style);
  Image->SetSprite(style.Sprite);
  Image->SetColor(ColorOf(look, style));
  Label->SetStyle(style.LabelStyle);
}

}  // namespace tessaro
