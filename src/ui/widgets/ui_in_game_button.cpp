#include "ui/widgets/ui_in_game_button.h"

namespace tessaro {

void UiInGameButton::ApplyLook(Look look, const IThemeConfig& theme) {
  const UiInGameButtonStyleContent& style = theme.StyleContent(Style);
  Frame->SetColor(style.BorderColor);
  Icon->SetColor(style.IconColor);

  // The caption is not themeable by itself, so that it cannot overrule this colour.
  const UiLabelStyleContent& caption = theme.StyleContent(Label->Style());
  Label->SetFont(caption.Font);
  Label->SetMaxSize(caption.MaxSize);
  Label->SetColor(style.LabelColor);

  const float fadedAlpha = look == Look::Down ? style.AlphaOnPress : style.AlphaOnDisable;
  CanvasGroup->SetAlpha(look == Look::Up ? 1 : fadedAlpha);
}

}  // namespace tessaro
