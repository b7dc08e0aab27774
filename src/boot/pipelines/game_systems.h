#pragma once

#include "entity_model/feature.h"

namespace tessaro {

/// The rules of the game. They run within `AppSystems`, before views are made and events delivered.
struct GameSystems : Feature {
  explicit GameSystems(Contexts& contexts);
};

/// The place for game systems that must run after every event of a pass. There are none.
struct GameAfterEventsSystems : Feature {};

}  // namespace tessaro
