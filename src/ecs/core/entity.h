#pragma once

#include <cstdint>

#include "ecs/core/component.h"

namespace tessaro {

struct EntityRecord;

/// A handle to an entity, passed by value and usable while its context lives. Once the entity is destroyed, the handle
/// finds no components and refuses changes; it never comes to mean another entity. A null handle does the same.
class Entity {
 public:
  Entity() = default;

  /// True from creation until destruction.
  bool isEnabled() const;
  explicit operator bool() const { return isEnabled(); }

  /// Grows with each entity that the context creates. -1 for a null handle.
  std::int64_t creationIndex() const;

  /// Removes every component and ends the entity.
  void Destroy() const;

  bool operator==(const Entity&) const = default;

  // What follows is what the typed accessors are made of.

  bool Has(ComponentId id) const;
  void SetFlag(ComponentId id, bool value) const;
  void Remove(ComponentId id) const;

  template <class Component>
  Component& Get(ComponentId id) const {
    return static_cast<Stored<Component>&>(GetStored(id)).Data;
  }

  /// `fill` assigns every field of a pooled component.
  template <class Component, class Fill>
  void Add(ComponentId id, const Fill& fill) const {
    RequireAbsent(id);
    Replace<Component>(id, fill);
  }

  /// Adds the component when it is absent. The one that it replaces is left as it is, so `fill` may read from it.
  template <class Component, class Fill>
  void Replace(ComponentId id, const Fill& fill) const {
    StoredComponent& spare = Spare(id, &Create<Component>);
    fill(static_cast<Stored<Component>&>(spare).Data);
    InstallSpare(id);
  }

 private:
  friend class Collector;
  friend class EntityStore;
  friend class EntityGroup;
  friend struct EntityHash;

  using Factory = StoredComponent* (*)();

  template <class Component>
  static StoredComponent* Create() {
    return new Stored<Component>();
  }

  explicit Entity(EntityRecord& record);

  EntityRecord& LiveRecord(std::string_view action, ComponentId id) const;
  EntityRecord& HoldingRecord(std::string_view action, ComponentId id) const;
  StoredComponent& GetStored(ComponentId id) const;
  void RequireAbsent(ComponentId id) const;
  StoredComponent& Spare(ComponentId id, Factory create) const;
  void InstallSpare(ComponentId id) const;

  EntityRecord* _record = nullptr;
  std::uint64_t _serial = 0;
};

/// For unordered containers of entities.
struct EntityHash {
  std::size_t operator()(Entity entity) const { return entity._serial; }
};

}  // namespace tessaro
