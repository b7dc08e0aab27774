#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// The systems that move shapes.
class ShapeFeature : public Feature {
 public:
  explicit ShapeFeature(Contexts& contexts);
};

}  // namespace tessaro
