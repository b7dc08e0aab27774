/*
 * Shows its state through colour alone: ApplyLook tints the picture and leaves its sprite as it
 * was given, while sound and pitch come from the same style.
 */
#pragma once

#include "ui/widgets/ui_button_base.h"
#include "ui/widgets/ui_image.h"

namespace tessaro {

/// A button that is only a picture.
class UiImageButton : public UiButtonBase {
 public:
  UiImage* Image = nullptr;
  /// Takes the touches, unseen.
  UiImage* HitArea = nullptr;
  UiImageButtonStyle Style = UiImageButtonStyle::Ui;

 protected:
  // HitArea must be set before this runs.
  void OnCreate() override { HitArea->SetColor(kClear); }
  void ApplyLook(Look look, const IThemeConfig& theme) override {
    Image->SetColor(ColorOf(look, theme.StyleContent(Style)));
  }
  const AudioClip* Sound(const IThemeConfig& theme) const override { return theme.StyleContent(Style).Sound; }
  float Pitch(const IThemeConfig& theme) const override { return theme.StyleContent(Style).Pitch; }
};

}  // namespace tessaro
