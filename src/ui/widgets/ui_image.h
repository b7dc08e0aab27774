#pragma once

#include <functional>

#include "engine/canvas/image.h"
#include "ui/widgets/ui_widget.h"

namespace tessaro {

/// A picture of the interface that takes no notice of the theme.
class UiImage : public Image {
 public:
  float Alpha() const { return GetColor().A; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithA(alpha)); }
};

/// A picture in the theme's colour for pictures.
class UiThemeableImage : public UiWidget<UiImage> {
 public:
  UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

 protected:
  void ApplyTheme(const IThemeConfig& theme) override { SetColor(theme.StyleContent(Style).Color); }
};

/// A picture that takes whatever its template picks from the theme.
class UiStyledImage : public UiWidget<UiImage> {
 public:
  using Styler = std::function<void(UiImage& image, const IThemeConfig& theme)>;

  explicit UiStyledImage(Styler styler) : _styler(std::move(styler)) {}

 protected:
  void ApplyTheme(const IThemeConfig& theme) override { _styler(*this, theme); }

 private:
  Styler _styler;
};

}  // namespace tessaro
