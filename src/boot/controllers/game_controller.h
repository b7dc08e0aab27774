#pragma once

#include "entity_model/contexts.h"

namespace tessaro {

/// Puts the game's pipelines into their places in the application's, which owns and runs them from then on.
class GameController {
 public:
  GameController(Contexts& contexts, IView& gameCanvas);

  void Initialize();

 private:
  Contexts& _contexts;
};

}  // namespace tessaro
