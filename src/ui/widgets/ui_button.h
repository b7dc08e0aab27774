/*
 * Joins a picture and a caption into one button on top of UiButtonBase: the theme content picked
 * by Style supplies sprite, colours, caption style, sound and pitch, and the text calls go
 * straight to the label.
 */
#pragma once

#include <vector>

#include "ui/highlights/ui_animation.h"
#include "ui/widgets/ui_button_base.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// A button with a face and a caption.
class UiButton : public UiButtonBase {
 public:
  // Has to be set, like Image, before the button is first styled.
  UiLabel* Label = nullptr;
  UiImage* Image = nullptr;
  UiButtonStyle Style = UiButtonStyle::Button;
  /// Highlights that run while the button is enabled.
  std::vector<UiAnimation*> Animations;

  const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
  void SetLocalizeTextKey(std::string_view key) { Label->SetLocalizeTextKey(key); }
  const std::string& Text() const { return Label->Text(); }
  // Lasts until the label localizes again, unless its IsLocalizable is off.
  void SetText(const std::string& text) { Label->SetText(text); }

 protected:
  void UpdateState() override;
  void ApplyLook(Look look, const IThemeConfig& theme) override;
  const AudioClip* Sound(const IThemeConfig& theme) const override { return theme.StyleContent(Style).Sound; }
  float Pitch(const IThemeConfig& theme) const override { return theme.StyleContent(Style).Pitch; }
};

}  // namespace tessaro
