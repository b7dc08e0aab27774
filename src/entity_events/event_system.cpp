/*
 * Turns collected component changes into calls on listeners. An update takes the changed entities,
 * drops those whose present state no longer fits the event, lets the subclass read the component
 * once, and then notifies the listeners on each carrier.
 */
#include "entity_events/event_system.h"

#include "ecs/systems/system_errors.h"

namespace tessaro {

EventSystem::EventSystem(Context& context, ComponentId component, GroupEvent event, EventTarget target,
                         ComponentId listenerList)
    : _collector(context),
      _component(component),
      _event(event),
      _target(target),
      _listenerList(listenerList),
      _listeners(*context.GroupOf(Selection::Of(listenerList.Index))) {
  _collector.Watch(Selection::Of(component.Index), event);
}

EventSystem::~EventSystem() = default;

void EventSystem::Update() {
  if (_collector.IsEmpty()) return;
  for (const Entity entity : _collector.Take()) {
    if (Filter(entity)) Deliver(entity);
  }
}

// A component added and removed again before this turn is not reported as added. For other events
// it must be absent.
bool EventSystem::Filter(Entity entity) const { return entity.Has(_component) == (_event == GroupEvent::Added); }

void EventSystem::Deliver(Entity entity) {
  Read(entity);
  if (_target == EventTarget::Self) {
    NotifyListenersOn(entity, entity);
    return;
  }
  // A copy, since a listener may change the group during the loop.
  _entityBuffer = _listeners.Entities();
  for (const Entity carrier : _entityBuffer) NotifyListenersOn(carrier, entity);
}

void EventSystem::NotifyListenersOn(Entity carrier, Entity changed) {
  // A carrier may have lost its list since the copy was made, and a changed entity may have none.
  if (!carrier.Has(_listenerList)) return;
  _listenerBuffer = carrier.Get<ListenerListComponent>(_listenerList).value;
  for (const ListenerRef& reference : _listenerBuffer) {
    // An earlier listener may have done away with this one, or with the entity that carries it.
    Listener* listener = reference.Get();
    if (listener != nullptr && carrier.isEnabled()) RunGuarded([&] { Notify(*listener, changed); });
  }
}

}  // namespace tessaro
