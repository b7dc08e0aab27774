#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Keeps the price of the next theme, and the two reasons to draw the player to the theme screen.
class ThemeFeature : public Feature {
 public:
  explicit ThemeFeature(Contexts& contexts);
};

}  // namespace tessaro
