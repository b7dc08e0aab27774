/*
 * Queues the entities that watched groups report, and notes each one's serial under its slot so
 * that a repeat before the next `Take()` is dropped.
 */
#include "ecs/core/collector.h"

#include "ecs/core/entity_record.h"

namespace tessaro {

Collector::~Collector() {
  for (const auto& group : _groups) group->Unwatch(*this);
}

void Collector::Watch(const Selection& group, GroupEvent event) {
  _groups.push_back(_context.GroupOf(group));
  _groups.back()->Watch(*this, event);
}

void Collector::Collect(Entity entity) {
  const std::size_t slot = entity._record->Slot;
  if (slot >= _collectedSerialBySlot.size()) _collectedSerialBySlot.resize(slot + 1, EntityRecord::kVacant);
  // With serial 7 noted for a slot, another 7 is skipped, but 9 is a different entity and is
  // queued.
  if (_collectedSerialBySlot[slot] == entity._serial) return;
  _collectedSerialBySlot[slot] = entity._serial;
  _entities.push_back(entity);
}

const std::vector<Entity>& Collector::Take() {
  for (const Entity entity : _entities) _collectedSerialBySlot[entity._record->Slot] = EntityRecord::kVacant;
  _taken = _entities;
  _entities.clear();
  return _taken;
}

}  // namespace tessaro
