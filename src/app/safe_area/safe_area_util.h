#pragma once

#include "entity_model/contexts.h"

namespace tessaro {

struct SafeAreaUtil {
  /// Turns the height of an unsafe band from pixels into whole canvas units.
  static int CalculatePhysicalHeight(int height) {
    const SafeAreaFactorComponent& factor = Contexts::sharedInstance().app().safeAreaFactor();
    if (factor.BorderScreenSize.y <= 0) return height;
    return static_cast<int>(factor.BorderCanvasSize.y * static_cast<float>(height) / factor.BorderScreenSize.y);
  }
};

}  // namespace tessaro
