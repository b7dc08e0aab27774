#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/scroll_rect.h"
#include "ui/templates/sizes.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image_button.h"
#include "ui/widgets/ui_in_game_button.h"
#include "ui/widgets/ui_switch.h"

namespace tessaro {

struct ButtonOptions {
  UiButtonStyle Style = UiButtonStyle::Button;
  /// A white picture before the caption, which takes the caption's colour.
  std::string_view Icon{};
  /// Without one, the caption is for code to set.
  std::string_view Key{};
  /// A width of 0 fills a column.
  Vec2 Size{0, kButtonHeight};
  float SidePadding = 26;
};

/// The button's object is a row, to which more can be added after the caption.
UiButton& AddButton(Object& parent, std::string name, const ButtonOptions& options);

/// A white picture in the colour of the button's caption.
UiImage& AddButtonIcon(UiButton& button, std::string_view sprite);

UiImageButton& AddIconButton(Object& parent, std::string name, std::string_view sprite, Vec2 size = kIconButtonSize);

UiInGameButton& AddInGameButton(Object& parent, std::string name, std::string_view icon, std::string_view key);

UiSwitch& AddSwitch(Object& parent, std::string name);

struct ScrollList {
  ScrollRect& Scroll;
  /// Give it a layout and its items; it grows with them.
  Object& Content;
};

/// Takes the room that is left in a column.
ScrollList AddScrollList(Object& parent);

}  // namespace tessaro
