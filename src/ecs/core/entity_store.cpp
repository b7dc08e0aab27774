/*
 * Carries out the changes to entities and keeps pools, indices and groups in step with them. A
 * change first passes the index, which may refuse it, then alters the record and its mask, and
 * finally updates the groups that mention the component. Destroyed entities leave their records,
 * and removed components their storage, for later use.
 */
#include "ecs/core/entity_store.h"

#include <algorithm>

namespace tessaro {

EntityStore::EntityStore(const ContextInfo& info) : _info(info), _kinds(info.ComponentNames.size()) {
  // Makes the group of each single component before any other can exist, so it stays first in its
  // kind's list, where HoldersOf looks for it.
  for (int index = 0; index < std::ssize(_kinds); ++index) GroupOf(Selection::Of(index));
}

Entity EntityStore::Create() {
  if (_vacant.empty()) {
    // A deque keeps its elements in place when it grows at the end, so the pointers in handles and
    // in the vacant list stay valid.
    _records.push_back({.Owner = this, .Slot = _records.size()});
    _records.back().Components.resize(_kinds.size());
    _vacant.push_back(&_records.back());
  }
  EntityRecord& record = *_vacant.back();
  _vacant.pop_back();
  record.Serial = _nextSerial++;
  return Entity(record);
}

void EntityStore::Destroy(EntityRecord& record) {
  const Entity entity(record);
  // Vacating the record first makes the handle count as destroyed, so no group takes it in while
  // its components go. The handle keeps the old serial, by which groups still find it.
  record.Serial = EntityRecord::kVacant;
  for (int index = 0; index < std::ssize(_kinds); ++index) {
    if (record.Mask[index]) Detach(entity, index);
  }
  _vacant.push_back(&record);
}

void EntityStore::Reset() {
  for (EntityRecord& record : _records) {
    if (record.Serial != EntityRecord::kVacant) Destroy(record);
  }
  // After serials 1 to 3 the next is 4, so the next entity has creation index 0 while old handles
  // stay dead.
  _firstSerial = _nextSerial;
}

void EntityStore::InstallSpare(EntityRecord& record, int index) {
  Kind& kind = _kinds[index];
  std::unique_ptr<StoredComponent>& component = record.Components[index];
  // Refile throws on a duplicate key, so it must run before the record or the pool is touched.
  if (kind.Index) kind.Index->Refile(Entity(record), component.get(), kind.Pool.back().get());

  const bool isReplacement = record.Mask[index];
  component.swap(kind.Pool.back());
  // After the swap the pool's end holds the replaced component, kept as a spare, or null if there
  // was none, which must go.
  if (!isReplacement) kind.Pool.pop_back();
  record.Mask.set(index);
  UpdateGroups(Entity(record), index, isReplacement);
}

void EntityStore::AddFlag(EntityRecord& record, int index) {
  record.Mask.set(index);
  UpdateGroups(Entity(record), index);
}

void EntityStore::Remove(EntityRecord& record, int index) { Detach(Entity(record), index); }

const std::shared_ptr<EntityGroup>& EntityStore::GroupOf(const Selection& selection) {
  const auto known = std::ranges::find(_groups, selection, &EntityGroup::selection);
  if (known != _groups.end()) return *known;
  if (selection.All.none() && selection.Any.none()) throw EntityError("A group needs a component to look for");

  EntityGroup& group = *_groups.emplace_back(std::make_shared<EntityGroup>(_info, selection));
  const ComponentMask mentioned = selection.Mentioned();
  for (std::size_t index = 0; index < _kinds.size(); ++index) {
    if (mentioned[index]) _kinds[index].Groups.push_back(&group);
  }
  for (EntityRecord& record : _records) {
    if (record.Serial != EntityRecord::kVacant) group.Update(Entity(record), record.Mask);
  }
  return _groups.back();
}

void EntityStore::Detach(Entity entity, int index) {
  Kind& kind = _kinds[index];
  // A flag has no stored component, just its bit in the mask.
  if (std::unique_ptr<StoredComponent>& component = entity._record->Components[index]) {
    if (kind.Index) kind.Index->Refile(entity, component.get(), nullptr);
    kind.Pool.push_back(std::move(component));
  }
  entity._record->Mask.reset(index);
  UpdateGroups(entity, index);
}

void EntityStore::UpdateGroups(Entity entity, int index, bool isReplacement) {
  for (EntityGroup* group : _kinds[index].Groups) group->Update(entity, entity._record->Mask, isReplacement);
}

}  // namespace tessaro
