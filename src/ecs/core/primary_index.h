#pragma once

#include <functional>
#include <map>

#include "ecs/core/entity.h"
#include "ecs/core/entity_error.h"

namespace tessaro {

/// Something that files entities by one of their components.
class EntityIndex {
 public:
  virtual ~EntityIndex() = default;

  /// Called before the component changes. Either side is null when the component is absent there.
  virtual void Refile(Entity entity, const StoredComponent* before, const StoredComponent* after) = 0;
};

/// Finds an entity by one field of one component, and refuses a second entity with the same key.
template <class Component, class Key, class Order = std::less<>>
class PrimaryIndex final : public EntityIndex {
 public:
  PrimaryIndex(ComponentId id, Key Component::*field) : _id(id), _field(field) {}

  /// Null when no entity holds the key.
  Entity GetEntity(const Key& key) const {
    const auto found = _entities.find(key);
    return found != _entities.end() ? found->second : Entity();
  }

  void Refile(Entity entity, const StoredComponent* before, const StoredComponent* after) override {
    if (after != nullptr) {
      const auto [entry, isNew] = _entities.try_emplace(KeyOf(*after), entity);
      if (entry->second != entity) throw EntityError("add", _id, "another entity has the same key");
      if (!isNew) return;
    }
    if (before != nullptr) _entities.erase(KeyOf(*before));
  }

 private:
  const Key& KeyOf(const StoredComponent& stored) const {
    return static_cast<const Stored<Component>&>(stored).Data.*_field;
  }

  ComponentId _id;
  Key Component::*_field;
  std::map<Key, Entity, Order> _entities;
};

}  // namespace tessaro
