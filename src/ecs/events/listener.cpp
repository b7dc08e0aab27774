/*
 * Stores listener lists as components of entities and changes them through Replace or Add, so that
 * groups and their collectors notice. Each listener shares a small cell with its references, which
 * is how a list can tell that one is gone.
 */
#include "ecs/events/listener.h"

#include <algorithm>

namespace tessaro {

Listener::Listener() : _self(std::make_shared<Listener*>(this)) {}

// The references keep the cell alive, so they read null from it instead of a dangling pointer.
Listener::~Listener() { *_self = nullptr; }

void AddListener(Entity entity, ComponentId list, Listener& listener) {
  entity.Replace<ListenerListComponent>(list, [&](ListenerListComponent& component) {
    // A pooled component may still hold an earlier list, which must not leak into an entity that
    // has none.
    component.value.clear();
    if (entity.Has(list)) component = entity.Get<ListenerListComponent>(list);
    std::erase_if(component.value, [](const ListenerRef& other) { return other.Get() == nullptr; });
    component.value.emplace_back(listener);
  });
}

void RemoveListener(Entity entity, ComponentId list, const Listener& listener, bool removeComponentWhenEmpty) {
  std::vector<ListenerRef>& listeners = entity.Get<ListenerListComponent>(list).value;
  const auto found = std::ranges::find(listeners, &listener, &ListenerRef::Get);
  if (found != listeners.end()) listeners.erase(found);

  if (removeComponentWhenEmpty && listeners.empty()) {
    entity.Remove(list);
  } else {
    // The list passed here belongs to the installed component, which Replace leaves intact while
    // the spare copies from it.
    ReplaceListeners(entity, list, listeners);
  }
}

void ReplaceListeners(Entity entity, ComponentId list, const std::vector<ListenerRef>& listeners) {
  entity.Replace<ListenerListComponent>(list, [&](ListenerListComponent& component) { component.value = listeners; });
}

void AddListeners(Entity entity, ComponentId list, const std::vector<ListenerRef>& listeners) {
  entity.Add<ListenerListComponent>(list, [&](ListenerListComponent& component) { component.value = listeners; });
}

}  // namespace tessaro
