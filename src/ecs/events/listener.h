#pragma once

#include <memory>
#include <vector>

#include "ecs/core/entity.h"

namespace tessaro {

/// The virtual base of all listener interfaces. It lets a list skip a listener that is gone, so none has to unregister.
class Listener {
 public:
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 protected:
  Listener();
  virtual ~Listener();

 private:
  friend class ListenerRef;
  std::shared_ptr<Listener*> _self;
};

/// A reference to a listener that becomes null when the listener is gone.
class ListenerRef {
 public:
  ListenerRef(Listener& listener) : _self(listener._self) {}

  Listener* Get() const { return *_self; }

 private:
  std::shared_ptr<Listener* const> _self;
};

/// The listeners of one event that an entity carries, in the order of their registration.
struct ListenerListComponent {
  std::vector<ListenerRef> value;
};

/// Appends to the entity's list, without looking whether the listener is in it.
void AddListener(Entity entity, ComponentId list, Listener& listener);

/// Takes the first occurrence of the listener from the entity's list.
void RemoveListener(Entity entity, ComponentId list, const Listener& listener, bool removeComponentWhenEmpty);

void ReplaceListeners(Entity entity, ComponentId list, const std::vector<ListenerRef>& listeners);
void AddListeners(Entity entity, ComponentId list, const std::vector<ListenerRef>& listeners);

}  // namespace tessaro
