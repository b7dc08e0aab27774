#pragma once

namespace tessaro {

// A widget's style says which record of the current theme gives it its look.

enum class UiButtonStyle { Button, Accent, Decline, Subtle, Light, InGamePopUp, AdButton };

enum class UiLabelStyle {
  Copy,
  Title,
  PopupCopy,
  PopupTitle,
  GdprCopy,
  GdprTitle,
  ButtonText,
  AccentButtonText,
  DeclineButtonText,
  SubtleButtonText,
  LightButtonText,
  InGameButtonText,
  InGameSubtleButtonText,
  MoneyText,
};

enum class UiBackgroundStyle { Background, GdprBackground, PopupBackground, AsyncLoadingBackground };

enum class UiImageButtonStyle { Ui, PlayButton };

enum class UiInGameButtonStyle { InGameButton };

enum class UiThemeableImageStyle { Ui };

}  // namespace tessaro
