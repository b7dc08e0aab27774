/*
 * Composes the messages of entity errors from the names of the component and its context.
 */
#include "ecs/core/entity_error.h"

#include <cctype>
#include <string>

#include <fmt/format.h>

namespace tessaro {

EntityError::EntityError(std::string_view action, ComponentId component, std::string_view reason)
    : std::logic_error(fmt::format("Could not {} {} in the {} context: {}", action, component.Name(),
                                   component.Context->Name, reason)) {}

EntityError EntityError::AlreadySet(ComponentId component) {
  std::string property(component.Name());
  // Lowers just the first letter, so Money is shown as moneyEntity in the hint. The name must not
  // be empty, as front() needs a character.
  property.front() = static_cast<char>(std::tolower(property.front()));
  return EntityError(fmt::format(
      "Could not set {0}!\n{1} already has an entity with {0}Component!\n"
      "You should check if the context already has a {2}Entity before setting it or use context.Replace{0}().",
      component.Name(), component.Context->Name, property));
}

}  // namespace tessaro
