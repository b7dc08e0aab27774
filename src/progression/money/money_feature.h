#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Loads the player's money, and saves it whenever it changes.
class MoneyFeature : public Feature {
 public:
  explicit MoneyFeature(Contexts& contexts);
};

}  // namespace tessaro
