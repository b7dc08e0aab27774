#pragma once

#include <vector>

#include "ecs/core/collector.h"
#include "ecs/events/listener.h"
#include "ecs/systems/system.h"

namespace tessaro {

/// Whose listeners hear of a change: those on any entity of the context, or those on the entity that changed.
enum class EventTarget { Any, Self };

/// Base of the systems that tell listeners of one component's changes. An entity that changed several times since the
/// last turn is reported once, as it is now.
class EventSystem : public ISystem {
 public:
  void Update() final;

 protected:
  EventSystem(Context& context, ComponentId component, GroupEvent event, EventTarget target, ComponentId listenerList);
  ~EventSystem() override;

  /// Copies the component, so that every listener gets the same values whatever the others do.
  virtual void Read(Entity /*entity*/) {}
  virtual void Notify(Listener& listener, Entity entity) = 0;

 private:
  bool Filter(Entity entity) const;
  void Deliver(Entity entity);
  void NotifyListenersOn(Entity carrier, Entity changed);

  Collector _collector;
  ComponentId _component;
  GroupEvent _event;
  EventTarget _target;
  ComponentId _listenerList;
  const EntityGroup& _listeners;
  std::vector<Entity> _entityBuffer;
  std::vector<ListenerRef> _listenerBuffer;
};

}  // namespace tessaro
