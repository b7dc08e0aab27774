#pragma once

#include "engine/canvas/canvas_group.h"
#include "ui/pages/ui_page.h"

namespace tessaro {

/// Fades and scales a dialog in and out.
class UiPopup : public UiPage {
 public:
  /// The panel.
  UiImage* Popup = nullptr;
  tessaro::CanvasGroup* CanvasGroup = nullptr;
  /// How much of the theme's dimming it wants behind it.
  float Dimming = 1;

 protected:
  void OnCreate() override;
  void ApplyTheme(const IThemeConfig& theme) override;
  void AnimateTo(Pose pose, Sequence& transition) override;
  bool BlocksUndo() const override { return true; }
};

}  // namespace tessaro
