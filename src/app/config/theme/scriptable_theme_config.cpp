/*
 * Builds a theme from one TOML file. `StyleReader` holds the file together with its palette, so
 * that each colour is resolved through that palette, while plain assets, durations and names are
 * read from the file directly. Related keys sit in tables named after the field they fill. The
 * constructor throws at the first bad value, so no partly read theme gets out. Apart from the
 * music, every key it asks for is required.
 */
#include <fmt/format.h>

#include "app/config/file/common_values.h"
#include "app/config/theme/theme_config.h"
#include "app/config/theme/theme_palette.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace tessaro {

namespace {

constexpr float kMaxPitch = 4;
constexpr float kMinTextSize = 8;
constexpr float kMaxTextSize = 400;

/// The saved game keeps ids in a list that is split at commas and trimmed.
std::string AsId(const ConfigValue& value) {
  const std::string& id = value.AsText();
  // The test for empty comes first because `front` and `back` may not be called on an empty
  // string. Spaces inside a name are fine: "Deep Sea" passes, while " Sea" and "Deep,Sea" fail.
  if (id.empty() || id.find_first_of(",\t\r\n") != std::string::npos || id.front() == ' ' || id.back() == ' ') {
    value.Fail("must be a name without commas or surrounding space");
  }
  return id;
}

Ease AsEase(const ConfigValue& value) {
  const std::optional<Ease> ease = EaseFromName(value.AsText());
  // An unknown name gives an empty optional, which must be caught before it is dereferenced below.
  if (!ease) value.Fail("must name an ease, such as \"OutBack\"");
  return *ease;
}

// The position of the name becomes the enumerator, and `IThemeConfig::StyleContent` later uses
// that number as an index into its own list. Both lists and the enumeration must therefore keep
// one order: "ButtonText" is at position 6 here and its record is at position 6 there. A new style
// has to be added to all of them.
UiLabelStyle AsLabelStyle(const ConfigValue& value) {
  return value.AsOneOf<UiLabelStyle>({"Copy", "Title", "PopupCopy", "PopupTitle", "GdprCopy", "GdprTitle", "ButtonText",
                                      "AccentButtonText", "DeclineButtonText", "SubtleButtonText", "LightButtonText",
                                      "InGameButtonText", "InGameSubtleButtonText", "MoneyText"});
}

/// Reads the members of a theme file that hold colours.
class StyleReader {
 public:
  // Keeps a reference to `file`, which must outlive the reader. The palette is read once, here,
  // and serves all later colours.
  explicit StyleReader(const ConfigValue& file) : _file(file), _palette(file["Palette"]) {}

  Color Tint(std::string_view key) const { return _palette.Resolve(_file[key]); }

  /// Colour number n is drawn with images/tiles/FAMILY/n.svg.
  std::vector<TileThemeConfig> Tiles(std::string_view key) const {
    const ConfigValue& family = _file[key]["Family"];
    int number = 0;
    // At least one colour is required, so a theme that loads has at least one tile. `number` is
    // captured by reference and goes up with each item, in list order: a family F with three
    // colours asks for tiles/F/0, tiles/F/1 and tiles/F/2. Adding a colour to a theme thus needs a
    // further picture in its family.
    return _file[key]["Colors"].AsList(1, [&](const ConfigValue& color) {
      const std::string name = fmt::format("tiles/{}/{}", family.AsText(), number++);
      // The name is put together here and is not a value of the file, so `family` is passed along
      // as the value it came from.
      return TileThemeConfig{AsAsset<Sprite>(family, name), _palette.Resolve(color)};
    });
  }

  UiBackgroundStyleContent Background(std::string_view key) const {
    return {AsAsset<Sprite>(_file[key]["Sprite"]), _palette.Resolve(_file[key]["Color"])};
  }

  // Also serves as the first part of `Button`, so a key added here becomes required in the tables
  // of both kinds of button.
  UiImageButtonStyleContent ImageButton(std::string_view key) const {
    const ConfigValue& style = _file[key];
    // Designated initialisers must follow the order in which the struct declares its members.
    return {.UpColor = _palette.Resolve(style["UpColor"]),
            .DownColor = _palette.Resolve(style["DownColor"]),
            .DisabledColor = _palette.Resolve(style["DisabledColor"]),
            .Sound = AsAsset<AudioClip>(style["Sound"]),
            .Pitch = style["Pitch"].AsFloat(0, kMaxPitch)};
  }

  UiButtonStyleContent Button(std::string_view key) const {
    // The first element fills the base struct, the other two the members that a full button adds.
    // All of them come from the same table.
    return {ImageButton(key), AsAsset<Sprite>(_file[key]["Sprite"]), AsLabelStyle(_file[key]["LabelStyle"])};
  }

  // The two alphas are limited to 0 to 1. Unlike the other buttons, this one has no colours for
  // its states and no pitch.
  UiInGameButtonStyleContent InGameButton(std::string_view key) const {
    const ConfigValue& style = _file[key];
    return {.Sound = AsAsset<AudioClip>(style["Sound"]),
            .BorderColor = _palette.Resolve(style["BorderColor"]),
            .IconColor = _palette.Resolve(style["IconColor"]),
            .LabelColor = _palette.Resolve(style["LabelColor"]),
            .AlphaOnPress = style["AlphaOnPress"].AsFloat(0, 1),
            .AlphaOnDisable = style["AlphaOnDisable"].AsFloat(0, 1)};
  }

  UiThemeableImageStyleContent ThemeableImage(std::string_view key) const {
    return {_palette.Resolve(_file[key]["Color"])};
  }

  UiLabelStyleContent Text(std::string_view key) const {
    const ConfigValue& style = _file[key];
    // The initialisers are positional, so they must match the order font, colour, size in
    // `UiLabelStyleContent`. A size outside 8 to 400 is refused.
    return {AsAsset<Font>(style["Font"]), _palette.Resolve(style["Color"]),
            style["MaxSize"].AsFloat(kMinTextSize, kMaxTextSize)};
  }

 private:
  // A reference and not a copy, so a reader must not be kept beyond the call that was given the
  // file.
  const ConfigValue& _file;
  ThemePalette _palette;
};

}  // namespace

ScriptableThemeConfig::ScriptableThemeConfig(const ConfigValue& file) {
  // Lives only as long as this constructor, during which `file` is sure to exist.
  const StyleReader styles(file);

  Id = AsId(file["Id"]);
  // The names follow the order of the enumerators: "Money" is at position 1, as in
  // `ThemeUnlockMode`. The type is qualified because the field hides it.
  ThemeUnlockMode = file["ThemeUnlockMode"].AsOneOf<tessaro::ThemeUnlockMode>({"Level", "Money", "Disabled"});
  ThemeUnlockOrder = AsCount(file["ThemeUnlockOrder"]);

  Tiles = styles.Tiles("Tiles");
  PreviewTileIndex = AsCount(file["PreviewTileIndex"]);
  EmptyTile = AsAsset<Sprite>(file["EmptyTile"]);
  // Without the key the pointer keeps its null default and the theme has no music. A key that is
  // present is read like any other asset.
  if (file.Has("Music")) Music = AsAsset<AudioClip>(file["Music"]);
  AsyncLoadingFadeInDuration = AsSeconds(file["AsyncLoadingFadeInDuration"]);
  PopupAnimationBlur = file["PopupAnimationBlur"].AsFloat(0, 1);
  PopupAnimationDuration = AsSeconds(file["PopupAnimationDuration"]);
  PopupAnimationEase = AsEase(file["PopupAnimationEase"]);
  ScreenAnimationDuration = AsSeconds(file["ScreenAnimationDuration"]);
  ScreenAnimationEase = AsEase(file["ScreenAnimationEase"]);
  InGameButton = styles.InGameButton("InGameButton");
  UiThemeableImage = styles.ThemeableImage("UiThemeableImage");

  PopupSprite = AsAsset<Sprite>(file["PopupSprite"]);
  ScrollbarSprite = AsAsset<Sprite>(file["ScrollbarSprite"]);
  SwitchOuterSprite = AsAsset<Sprite>(file["SwitchOuterSprite"]);
  SwitchInnerSprite = AsAsset<Sprite>(file["SwitchInnerSprite"]);
  SwitchKnobSprite = AsAsset<Sprite>(file["SwitchKnobSprite"]);

  // Single colours go through `Tint`, and so through the palette; a direct `AsColor` would bypass
  // it.
  EmptyTileColor = styles.Tint("EmptyTileColor");
  CameraBackgroundColor = styles.Tint("CameraBackgroundColor");
  SplashScreenLogoColor = styles.Tint("SplashScreenLogoColor");
  AsyncLoadingInnerColor = styles.Tint("AsyncLoadingInnerColor");
  AsyncLoadingOuterColor = styles.Tint("AsyncLoadingOuterColor");
  PopupColor = styles.Tint("PopupColor");
  ScrollbarColor = styles.Tint("ScrollbarColor");
  SwitchOuterColor = styles.Tint("SwitchOuterColor");
  SwitchInnerOnColor = styles.Tint("SwitchInnerOnColor");
  SwitchInnerOffColor = styles.Tint("SwitchInnerOffColor");
  SwitchKnobColor = styles.Tint("SwitchKnobColor");
  SwitchOuterDisabledColor = styles.Tint("SwitchOuterDisabledColor");
  SwitchInnerDisabledOnColor = styles.Tint("SwitchInnerDisabledOnColor");
  SwitchInnerDisabledOffColor = styles.Tint("SwitchInnerDisabledOffColor");
  SwitchKnobDisabledColor = styles.Tint("SwitchKnobDisabledColor");

  Background = styles.Background("Background");
  GdprBackground = styles.Background("GdprBackground");
  PopupBackground = styles.Background("PopupBackground");
  AsyncLoadingBackground = styles.Background("AsyncLoadingBackground");

  // Each of these tables names a label style, which refers to one of the text records read further
  // down. Only the name is stored, so the order of the two groups does not matter.
  Button = styles.Button("Button");
  AccentButton = styles.Button("AccentButton");
  DeclineButton = styles.Button("DeclineButton");
  SubtleButton = styles.Button("SubtleButton");
  LightButton = styles.Button("LightButton");
  InGamePopUpButton = styles.Button("InGamePopUpButton");
  AdButton = styles.Button("AdButton");
  UiImageButton = styles.ImageButton("UiImageButton");
  PlayButton = styles.ImageButton("PlayButton");

  // Every text style needs its table, even if no button of the theme refers to it.
  Copy = styles.Text("Copy");
  Title = styles.Text("Title");
  PopupCopy = styles.Text("PopupCopy");
  PopupTitle = styles.Text("PopupTitle");
  GdprCopy = styles.Text("GdprCopy");
  GdprTitle = styles.Text("GdprTitle");
  ButtonText = styles.Text("ButtonText");
  AccentButtonText = styles.Text("AccentButtonText");
  DeclineButtonText = styles.Text("DeclineButtonText");
  SubtleButtonText = styles.Text("SubtleButtonText");
  LightButtonText = styles.Text("LightButtonText");
  InGameButtonText = styles.Text("InGameButtonText");
  InGameSubtleButtonText = styles.Text("InGameSubtleButtonText");
  MoneyText = styles.Text("MoneyText");
}

}  // namespace tessaro
