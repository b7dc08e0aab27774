#pragma once

#include <memory>

#include "ecs/core/entity.h"
#include "ecs/core/group.h"
#include "ecs/core/matcher.h"

namespace tessaro {

class EntityIndex;
class EntityStore;

/// Owns the entities that share one set of components.
class Context {
 public:
  explicit Context(const ContextInfo& info);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const ContextInfo& Info() const;

  /// The number of living entities.
  int count() const;

  /// Destroys every entity and counts creation indices from 0 again.
  void Reset();

  /// Made on the first request. Equal selections share one group.
  const std::shared_ptr<EntityGroup>& GroupOf(const Selection& selection);

  /// Expires with the context.
  std::weak_ptr<const void> Lifetime() const;

 protected:
  ~Context();

  Entity Create();

  /// The holder of a unique component, or null. Changes nothing, so any thread may ask for one that stays as it is.
  Entity Unique(ComponentId id) const;
  Entity CreateUnique(ComponentId id);
  Entity UniqueOrNew(ComponentId id);
  void RemoveUnique(ComponentId id);
  void SetUniqueFlag(ComponentId id, bool value);

  /// Must come before any entity gets the component.
  void AddEntityIndex(ComponentId id, std::unique_ptr<EntityIndex> index);
  const EntityIndex& GetEntityIndex(ComponentId id) const;

 private:
  std::shared_ptr<EntityStore> _store;
};

/// A context that hands out its own type of entity.
template <class TypedEntity>
class ContextOf : public Context {
 public:
  using Context::Context;

  TypedEntity CreateEntity() { return TypedEntity(Create()); }
  Group<TypedEntity> GetGroup(const Matcher<TypedEntity>& matcher) {
    return Group<TypedEntity>(*GroupOf(matcher.selection()));
  }
};

}  // namespace tessaro
