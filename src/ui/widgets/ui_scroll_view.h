#pragma once

#include "ui/widgets/ui_image.h"

namespace tessaro {

/// Gives the bars of a scrolling list the theme's look. Either may be null.
class UiScrollView : public UiWidget<> {
 public:
  UiImage* HorizontalScrollbar = nullptr;
  UiImage* VerticalScrollbar = nullptr;

 protected:
  void ApplyTheme(const IThemeConfig& theme) override {
    for (UiImage* bar : {HorizontalScrollbar, VerticalScrollbar}) {
      if (bar == nullptr) continue;
      bar->SetSprite(theme.ScrollbarSprite);
      bar->SetColor(theme.ScrollbarColor);
    }
  }
};

}  // namespace tessaro
