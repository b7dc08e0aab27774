#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Marks the first run on a device with `FirstSession`.
class GameSessionFeature : public Feature {
 public:
  explicit GameSessionFeature(Contexts& contexts);
};

}  // namespace tessaro
