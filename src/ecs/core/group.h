#pragma once

#include <vector>

#include "ecs/core/entity_group.h"

namespace tessaro {

/// A handle to the entities that match a matcher, which their context keeps up to date, in the order of their
/// creation. It hands out copies, so that a loop may change the very group that it walks.
template <class TypedEntity>
class Group {
 public:
  explicit Group(const EntityGroup& group) : _group(&group) {}

  int count() const { return static_cast<int>(_group->Entities().size()); }
  bool empty() const { return _group->Entities().empty(); }

  std::vector<TypedEntity> GetEntities() const {
    return std::vector<TypedEntity>(_group->Entities().begin(), _group->Entities().end());
  }

  /// Fills and returns `buffer`, for loops that run every frame.
  const std::vector<TypedEntity>& GetEntities(std::vector<TypedEntity>& buffer) const {
    buffer.clear();
    for (const Entity entity : _group->Entities()) buffer.emplace_back(entity);
    return buffer;
  }

  /// Null when the group is empty; an error when it holds several.
  TypedEntity GetSingleEntity() const { return TypedEntity(_group->GetSingleEntity()); }

  bool operator==(const Group&) const = default;

 private:
  const EntityGroup* _group;
};

}  // namespace tessaro
