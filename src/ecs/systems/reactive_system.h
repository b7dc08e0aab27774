#pragma once

#include <initializer_list>
#include <vector>

#include "ecs/core/collector.h"
#include "ecs/systems/system.h"

namespace tessaro {

/// A system that executes only for the entities that have set off a trigger since its last turn. It collects from its
/// construction on. With several triggers it is multi-reactive: an entity that sets off more than one comes once.
template <class TypedEntity>
class ReactiveSystem : public ISystem {
 public:
  void Update() final {
    if (_collector.IsEmpty()) return;
    _entities.clear();
    for (const Entity entity : _collector.Take()) {
      if (Filter(TypedEntity(entity))) _entities.emplace_back(entity);
    }
    if (!_entities.empty()) Execute(_entities);
  }

 protected:
  ReactiveSystem(ContextOf<TypedEntity>& context, std::initializer_list<Trigger<TypedEntity>> triggers)
      : _collector(context) {
    for (const auto& trigger : triggers) _collector.Watch(trigger.Group, trigger.Event);
  }

  /// Asked when the system's turn comes, by which time the entity may have changed again, or been destroyed.
  virtual bool Filter(TypedEntity /*entity*/) const { return true; }

  /// Never called with an empty list.
  virtual void Execute(const std::vector<TypedEntity>& entities) = 0;

 private:
  Collector _collector;
  std::vector<TypedEntity> _entities;
};

}  // namespace tessaro
