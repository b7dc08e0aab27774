#pragma once

#include "ecs/core/context.h"
#include "ecs/systems/system.h"

namespace tessaro {

/// Base of the clean-up systems: at the end of each pass, destroys every entity that has one component.
class DestroySystem : public System {
 public:
  void Cleanup() final;

 protected:
  DestroySystem(Context& context, ComponentId component);

 private:
  const EntityGroup& _group;
};

}  // namespace tessaro
