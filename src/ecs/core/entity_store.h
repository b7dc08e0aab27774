#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "ecs/core/entity_group.h"
#include "ecs/core/entity_record.h"
#include "ecs/core/primary_index.h"

namespace tessaro {

/// The insides of a context: pooled entities and components, and the groups and indices that follow their changes.
/// No change calls game code, so none can be interrupted by another.
class EntityStore {
 public:
  using ComponentPool = std::vector<std::unique_ptr<StoredComponent>>;

  explicit EntityStore(const ContextInfo& info);

  const ContextInfo& Info() const { return _info; }

  Entity Create();
  void Destroy(EntityRecord& record);
  /// Destroys every entity and counts creation indices from 0 again.
  void Reset();
  int Count() const { return static_cast<int>(_records.size() - _vacant.size()); }
  std::int64_t CreationIndex(std::uint64_t serial) const { return static_cast<std::int64_t>(serial - _firstSerial); }

  ComponentPool& Pool(int index) { return _kinds[index].Pool; }
  /// Gives the entity the last component of the pool, in exchange for the one that it has.
  void InstallSpare(EntityRecord& record, int index);
  void AddFlag(EntityRecord& record, int index);
  void Remove(EntityRecord& record, int index);

  const std::shared_ptr<EntityGroup>& GroupOf(const Selection& selection);
  const EntityGroup& HoldersOf(int index) const { return *_kinds[index].Groups.front(); }

  void AddIndex(int index, std::unique_ptr<EntityIndex> entityIndex) { _kinds[index].Index = std::move(entityIndex); }
  const EntityIndex& IndexOf(int index) const { return *_kinds[index].Index; }

 private:
  /// What is kept for each kind of component.
  struct Kind {
    ComponentPool Pool;
    /// The groups whose selection mentions it. The first is that of its holders.
    std::vector<EntityGroup*> Groups;
    std::unique_ptr<EntityIndex> Index;
  };

  void Detach(Entity entity, int index);
  void UpdateGroups(Entity entity, int index, bool isReplacement = false);

  const ContextInfo& _info;
  std::vector<Kind> _kinds;
  std::deque<std::shared_ptr<EntityGroup>> _groups;
  std::deque<EntityRecord> _records;
  std::vector<EntityRecord*> _vacant;
  std::uint64_t _nextSerial = EntityRecord::kVacant + 1;
  std::uint64_t _firstSerial = _nextSerial;
};

}  // namespace tessaro
