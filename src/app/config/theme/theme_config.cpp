/*
 * Maps style enumerators to the matching records of a theme. Each overload lists pointers to its
 * members in the order of the enumeration, and `Pick` uses the number of the style as an index.
 * The references returned point into the theme itself, so they are valid only while it exists.
 */
#include "app/config/theme/theme_config.h"

namespace tessaro {

namespace {

/// The member at the position of the style in its enumeration.
template <class Style, class Content>
const Content& Pick(Style style, std::initializer_list<const Content*> contents) {
  const auto index = static_cast<std::size_t>(style);
  // With the seven button records, style 2 gives `DeclineButton`, while 7 falls back to index 0,
  // `Button`. A negative value becomes a huge unsigned one and ends there too. The list must not
  // be empty.
  return *std::data(contents)[index < contents.size() ? index : 0];
}

}  // namespace

const UiButtonStyleContent& IThemeConfig::StyleContent(UiButtonStyle style) const {
  return Pick(style,
              {&Button, &AccentButton, &DeclineButton, &SubtleButton, &LightButton, &InGamePopUpButton, &AdButton});
}

const UiLabelStyleContent& IThemeConfig::StyleContent(UiLabelStyle style) const {
  // Keep this order in step with the names in `AsLabelStyle`.
  return Pick(style, {&Copy, &Title, &PopupCopy, &PopupTitle, &GdprCopy, &GdprTitle, &ButtonText, &AccentButtonText,
                      &DeclineButtonText, &SubtleButtonText, &LightButtonText, &InGameButtonText,
                      &InGameSubtleButtonText, &MoneyText});
}

const UiBackgroundStyleContent& IThemeConfig::StyleContent(UiBackgroundStyle style) const {
  return Pick(style, {&Background, &GdprBackground, &PopupBackground, &AsyncLoadingBackground});
}

const UiImageButtonStyleContent& IThemeConfig::StyleContent(UiImageButtonStyle style) const {
  return Pick(style, {&UiImageButton, &PlayButton});
}

}  // namespace tessaro
