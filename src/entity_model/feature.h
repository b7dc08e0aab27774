#pragma once

#include <string_view>

#include "ecs/systems/systems.h"

namespace tessaro {

class Contexts;

/// The systems of one topic. A feature adds them in its constructor, in the order in which they run.
class Feature : public Systems {
 public:
  Feature() = default;
  /// The name is only for whoever reads the pipeline.
  explicit Feature(std::string_view /*name*/) {}
};

}  // namespace tessaro
