#pragma once

#include "app/random/random_service.h"

namespace tessaro {

/// Sets up the services that belong to the game rather than to the application around it.
struct GameServices {
  static void Initialize() { RandomServices::Instance().CreateGameSource(); }
};

}  // namespace tessaro
