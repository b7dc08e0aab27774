#pragma once

#include "app/config/theme/ui_styles.h"
#include "engine/core/color.h"

namespace tessaro {

class AudioClip;
class Font;
class Sprite;

/// The look and sound of a button that is only a picture.
struct UiImageButtonStyleContent {
  Color UpColor;
  Color DownColor;
  Color DisabledColor;
  const AudioClip* Sound = nullptr;
  /// The pitch at which the sound is played again on release; 0 for not at all.
  float Pitch = 0;
};

/// The look and sound of a button with a face and a caption.
struct UiButtonStyleContent : UiImageButtonStyleContent {
  const tessaro::Sprite* Sprite = nullptr;
  UiLabelStyle LabelStyle = UiLabelStyle::ButtonText;
};

/// The look and sound of the buttons around the board.
struct UiInGameButtonStyleContent {
  const AudioClip* Sound = nullptr;
  Color BorderColor;
  Color IconColor;
  Color LabelColor;
  float AlphaOnPress = 1;
  float AlphaOnDisable = 1;
};

struct UiLabelStyleContent {
  const tessaro::Font* Font = nullptr;
  tessaro::Color Color;
  /// The size of a text that has room enough.
  float MaxSize = 0;
};

struct UiBackgroundStyleContent {
  const tessaro::Sprite* Sprite = nullptr;
  tessaro::Color Color;
};

struct UiThemeableImageStyleContent {
  tessaro::Color Color;
};

}  // namespace tessaro
