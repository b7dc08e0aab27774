/*
 * Adds a small disc to the frame of a button, coloured by a callback that takes the theme, and
 * optionally a play icon on top.
 */
#include "screens/in_game/bottom_ui_button.h"

#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Vec2 kTagSize(58);
constexpr Vec2 kTagOverhang(14, 6);
constexpr Vec2 kTagIconSize(42);

}  // namespace

Object& BottomUiButton::AddTag(UiButtonStyle style) const {
  Object& tag =
      AddImage(_button.Frame->GetObject(), "circle", kTagSize, [style](UiImage& disc, const IThemeConfig& theme) {
        disc.SetColor(theme.StyleContent(style).UpColor);
      }).GetObject();
  // Pinned to the top right corner and moved out by 14 and 6, so that it overhangs the frame.
  tag.Rect().Pin({1, 1}, kTagSize, kTagOverhang);
  return tag;
}

void BottomUiButton::AddVideoTag() const {
  AddIcon(AddTag(UiButtonStyle::AdButton), "icon:play_arrow", kTagIconSize, UiLabelStyle::AccentButtonText);
}

}  // namespace tessaro
