#pragma once

#include "ecs/systems/system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Runs the newest back action when the back key is pressed.
class UndoSystem : public System {
 public:
  explicit UndoSystem(Contexts& contexts) : _contexts(contexts) {}

  void Initialize() override { _contexts.app().SetUndoActions({}); }
  void Execute() override;

 private:
  Contexts& _contexts;
};

}  // namespace tessaro
