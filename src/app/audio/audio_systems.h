#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Keeps the sound setting, and plays the sounds that the pass has asked for.
class AudioSystems : public Feature {
 public:
  explicit AudioSystems(Contexts& contexts);
};

}  // namespace tessaro
