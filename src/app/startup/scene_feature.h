#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Loads the game's scenes once consent is settled, and sets `AllScenesPreloaded` when they are there.
class SceneFeature : public Feature {
 public:
  explicit SceneFeature(Contexts& contexts);
};

}  // namespace tessaro
