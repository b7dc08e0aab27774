/*
 * Checks each use of an entity handle, then passes the work to the store that owns the record. A
 * handle pairs a record with the serial it had when the handle was made, and is live only while
 * the two agree. Replacing a component takes two steps, Spare and then InstallSpare, and the
 * caller fills the spare in between.
 */
#include "ecs/core/entity.h"

#include <fmt/format.h>

#include "ecs/core/entity_error.h"
#include "ecs/core/entity_store.h"

namespace tessaro {

Entity::Entity(EntityRecord& record) : _record(&record), _serial(record.Serial) {}

// Records are reused, so a handle with serial 5 is dead once its record carries 0 or 9.
bool Entity::isEnabled() const { return _record != nullptr && _record->Serial == _serial; }

std::int64_t Entity::creationIndex() const { return _record != nullptr ? _record->Owner->CreationIndex(_serial) : -1; }

void Entity::Destroy() const {
  if (_record == nullptr) throw EntityError("Could not destroy a null entity");
  if (!isEnabled()) {
    throw EntityError(fmt::format("Could not destroy an entity of the {} context twice", _record->Owner->Info().Name));
  }
  _record->Owner->Destroy(*_record);
}

bool Entity::Has(ComponentId id) const { return isEnabled() && _record->Mask[id.Index]; }

void Entity::SetFlag(ComponentId id, bool value) const {
  // Has is false for a null or destroyed handle, so clearing a flag there returns quietly, while
  // setting one throws from LiveRecord.
  if (value == Has(id)) return;
  if (value) {
    LiveRecord("set", id).Owner->AddFlag(*_record, id.Index);
  } else {
    Remove(id);
  }
}

void Entity::Remove(ComponentId id) const { HoldingRecord("remove", id).Owner->Remove(*_record, id.Index); }

EntityRecord& Entity::LiveRecord(std::string_view action, ComponentId id) const {
  if (_record == nullptr) throw EntityError(action, id, "there is no such entity");
  if (!isEnabled()) throw EntityError(action, id, "the entity has been destroyed");
  return *_record;
}

EntityRecord& Entity::HoldingRecord(std::string_view action, ComponentId id) const {
  if (!LiveRecord(action, id).Mask[id.Index]) throw EntityError(action, id, "the entity does not have it");
  return *_record;
}

StoredComponent& Entity::GetStored(ComponentId id) const { return *HoldingRecord("read", id).Components[id.Index]; }

void Entity::RequireAbsent(ComponentId id) const {
  if (LiveRecord("add", id).Mask[id.Index]) throw EntityError("add", id, "the entity already has it");
}

StoredComponent& Entity::Spare(ComponentId id, Factory create) const {
  auto& pool = LiveRecord("replace", id).Owner->Pool(id.Index);
  // The spare stays in the pool until it is installed, so the entity is unchanged if filling it
  // throws.
  if (pool.empty()) pool.push_back(std::unique_ptr<StoredComponent>(create()));
  return *pool.back();
}

// Checks nothing itself: Spare must have come first for the same component.
void Entity::InstallSpare(ComponentId id) const { _record->Owner->InstallSpare(*_record, id.Index); }

}  // namespace tessaro
