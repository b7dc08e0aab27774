#pragma once

#include <stdexcept>
#include <string_view>

#include "ecs/core/component.h"

namespace tessaro {

/// A misuse of an entity, a group or a context. The call that throws it has changed nothing.
class EntityError : public std::logic_error {
 public:
  using std::logic_error::logic_error;

  /// Reads as "Could not add Money in the Game context: the entity already has it".
  EntityError(std::string_view action, ComponentId component, std::string_view reason);

  /// For a unique component that is set while an entity holds it.
  static EntityError AlreadySet(ComponentId component);
};

}  // namespace tessaro
