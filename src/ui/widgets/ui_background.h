#pragma once

#include "ui/widgets/ui_image.h"

namespace tessaro {

/// The ground of a page, which reaches out of its parent under the screen's unsafe bands.
class UiBackground : public UiWidget<UiImage>, public IAnySafeAreaListener {
 public:
  UiBackgroundStyle Style = UiBackgroundStyle::Background;

  void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { _listener.Reset(); }
  void ApplyTheme(const IThemeConfig& theme) override;

 private:
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
