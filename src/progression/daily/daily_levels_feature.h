#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Offers a daily level on each new day, starts daily levels and records their completion.
class DailyLevelsFeature : public Feature {
 public:
  explicit DailyLevelsFeature(Contexts& contexts);
};

}  // namespace tessaro
