#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Reports when each stretch of play in the foreground begins, and how long it has lasted.
struct SessionFeature : Feature {
  explicit SessionFeature(Contexts& contexts);
};

}  // namespace tessaro
