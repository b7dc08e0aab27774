/*
 * Empties one component's group by destroying its entities from the front.
 */
#include "entity_events/destroy_system.h"

namespace tessaro {

DestroySystem::DestroySystem(Context& context, ComponentId component)
    : _group(*context.GroupOf(Selection::Of(component.Index))) {}

void DestroySystem::Cleanup() {
  // Relies on each destroyed entity leaving the group.
  while (!_group.Entities().empty()) {
    const Entity oldest = _group.Entities().front();
    oldest.Destroy();
  }
}

}  // namespace tessaro
