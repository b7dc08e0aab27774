#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Everything that runs in a frame, in its order.
struct AppSystems : Feature {
  explicit AppSystems(Contexts& contexts);
};

}  // namespace tessaro
