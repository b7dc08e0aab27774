#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// Remembers when the last login gift was claimed, and opens the gift popup when the next is due.
class LoginGiftsFeature : public Feature {
 public:
  explicit LoginGiftsFeature(Contexts& contexts);
};

}  // namespace tessaro
