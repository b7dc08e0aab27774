#pragma once

#include <string_view>

#include "ui/templates/sizes.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

struct ScreenOptions {
  /// Without one, the title is for code to set.
  std::string_view TitleKey{};
  /// Whether the back button, the back key and a swipe close the screen.
  bool CanGoBack = true;
  UiBackgroundStyle Background = UiBackgroundStyle::Background;
};

struct ScreenFrame {
  /// Has no layout: pin further things to it.
  Object& TitleBar;
  UiLabel& Title;
  /// A column of `kContentWidth` below the title bar, filled from the top.
  Object& Content;
};

/// Makes `root` a screen: its `UiScreen`, background, back area and title bar.
ScreenFrame BuildScreenFrame(Object& root, const ScreenOptions& options);

struct PopupOptions {
  /// Whether the panel has a close button, and the back key closes it.
  bool CanGoBack = false;
  float Spacing = kGap;
  Insets Padding = Insets::All(kPanelPadding);
};

/// Makes `root` a popup, and returns its panel: a column in the middle of the screen, as tall as its content.
Object& BuildPopupFrame(Object& root, const PopupOptions& options = {});

}  // namespace tessaro
