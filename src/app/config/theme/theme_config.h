#pragma once

#include <string>
#include <vector>

#include "app/config/theme/style_contents.h"
#include "engine/tween/ease.h"

namespace tessaro {

class ConfigValue;

enum class ThemeUnlockMode { Level, Money, Disabled };

/// The look of the tiles of one shape.
struct TileThemeConfig {
  const Sprite* Tile = nullptr;
  tessaro::Color Color;
};

/// One colour theme, for the board and the whole interface. Only `Music` may be null.
struct IThemeConfig {
  std::string Id;
  tessaro::ThemeUnlockMode ThemeUnlockMode = tessaro::ThemeUnlockMode::Disabled;
  /// The completed levels that unlock a level theme, or a money theme's place in the order of purchase.
  int ThemeUnlockOrder = 0;

  std::vector<TileThemeConfig> Tiles;
  int PreviewTileIndex = 0;
  const Sprite* EmptyTile = nullptr;
  Color EmptyTileColor;
  Color CameraBackgroundColor;
  Color SplashScreenLogoColor;
  const AudioClip* Music = nullptr;

  Color AsyncLoadingInnerColor;
  Color AsyncLoadingOuterColor;
  float AsyncLoadingFadeInDuration = 0;

  UiBackgroundStyleContent Background, GdprBackground, PopupBackground, AsyncLoadingBackground;
  UiButtonStyleContent Button, AccentButton, DeclineButton, SubtleButton, LightButton, InGamePopUpButton, AdButton;
  UiImageButtonStyleContent UiImageButton, PlayButton;
  UiInGameButtonStyleContent InGameButton;
  UiThemeableImageStyleContent UiThemeableImage;
  UiLabelStyleContent Copy, Title, PopupCopy, PopupTitle, GdprCopy, GdprTitle, MoneyText;
  UiLabelStyleContent ButtonText, AccentButtonText, DeclineButtonText, SubtleButtonText, LightButtonText;
  UiLabelStyleContent InGameButtonText, InGameSubtleButtonText;

  const Sprite* PopupSprite = nullptr;
  Color PopupColor;
  float PopupAnimationBlur = 0;
  float PopupAnimationDuration = 0;
  Ease PopupAnimationEase{};
  float ScreenAnimationDuration = 0;
  Ease ScreenAnimationEase{};

  const Sprite* ScrollbarSprite = nullptr;
  Color ScrollbarColor;

  const Sprite* SwitchOuterSprite = nullptr;
  const Sprite* SwitchInnerSprite = nullptr;
  const Sprite* SwitchKnobSprite = nullptr;
  Color SwitchOuterColor, SwitchInnerOnColor, SwitchInnerOffColor, SwitchKnobColor;
  Color SwitchOuterDisabledColor, SwitchInnerDisabledOnColor, SwitchInnerDisabledOffColor, SwitchKnobDisabledColor;

  /// The record that a style names. A value outside its enumeration gets the record of the first.
  const UiButtonStyleContent& StyleContent(UiButtonStyle style) const;
  const UiLabelStyleContent& StyleContent(UiLabelStyle style) const;
  const UiBackgroundStyleContent& StyleContent(UiBackgroundStyle style) const;
  const UiImageButtonStyleContent& StyleContent(UiImageButtonStyle style) const;
  const UiInGameButtonStyleContent& StyleContent(UiInGameButtonStyle) const { return InGameButton; }
  const UiThemeableImageStyleContent& StyleContent(UiThemeableImageStyle) const { return UiThemeableImage; }
};

/// The two themes that always exist: the one every player owns, and the one behind the settings' switch.
inline constexpr char kDefaultThemeId[] = "Default";
inline constexpr char kDarkThemeId[] = "Dark";

/// Reads a file of themes/ that has been completed from the theme it builds on.
struct ScriptableThemeConfig : IThemeConfig {
  explicit ScriptableThemeConfig(const ConfigValue& file);
};

}  // namespace tessaro
