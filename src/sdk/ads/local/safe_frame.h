#pragma once

#include "engine/canvas/canvas.h"
#include "engine/device/device.h"

namespace tessaro {

/// Keeps its object, whose parent covers the screen, clear of notches and system bars.
class SafeFrame : public Behaviour {
 protected:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit() {
    const float scale = GetObject().GetInParents<Canvas>()->Scale();
    const Insets pixels = Device::Instance().SafeAreaInsets();
    GetObject().Rect().Stretch({pixels.Left / scale, pixels.Right / scale, pixels.Top / scale, pixels.Bottom / scale});
  }
};

}  // namespace tessaro
