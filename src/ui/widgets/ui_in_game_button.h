#pragma once

#include "engine/canvas/canvas_group.h"
#include "ui/widgets/ui_button_base.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// A button beside the board: a framed icon over a caption, which fades when pressed or disabled.
class UiInGameButton : public UiButtonBase {
 public:
  UiImage* Frame = nullptr;
  UiImage* Icon = nullptr;
  /// Takes the touches, unseen.
  UiImage* HitArea = nullptr;
  UiLabel* Label = nullptr;
  tessaro::CanvasGroup* CanvasGroup = nullptr;
  UiInGameButtonStyle Style = UiInGameButtonStyle::InGameButton;

  const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
  void SetLocalizeTextKey(std::string_view key) { Label->SetLocalizeTextKey(key); }
  const std::string& Text() const { return Label->Text(); }
  void SetText(const std::string& text) { Label->SetText(text); }

 protected:
  void OnCreate() override { HitArea->SetColor(kClear); }
  void ApplyLook(Look look, const IThemeConfig& theme) override;
  const AudioClip* Sound(const IThemeConfig& theme) const override { return theme.StyleContent(Style).Sound; }
};

}  // namespace tessaro
