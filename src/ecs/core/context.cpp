/*
 * Passes a context's work on to a shared `EntityStore` and builds the handling of unique
 * components on top. That handling starts from `Unique`, whose result tests false when no entity
 * holds the component.
 */
#include "ecs/core/context.h"

#include "ecs/core/entity_error.h"
#include "ecs/core/entity_store.h"

namespace tessaro {

Context::Context(const ContextInfo& info) : _store(std::make_shared<EntityStore>(info)) {}

Context::~Context() = default;

const ContextInfo& Context::Info() const { return _store->Info(); }

int Context::count() const { return _store->Count(); }

void Context::Reset() { _store->Reset(); }

const std::shared_ptr<EntityGroup>& Context::GroupOf(const Selection& selection) { return _store->GroupOf(selection); }

// Expires once the store is gone, so a holder can tell without keeping the store alive.
std::weak_ptr<const void> Context::Lifetime() const { return _store; }

Entity Context::Create() { return _store->Create(); }

Entity Context::Unique(ComponentId id) const { return _store->HoldersOf(id.Index).GetSingleEntity(); }

Entity Context::CreateUnique(ComponentId id) {
  if (Unique(id)) throw EntityError::AlreadySet(id);
  return Create();
}

Entity Context::UniqueOrNew(ComponentId id) {
  const Entity holder = Unique(id);
  return holder ? holder : Create();
}

void Context::RemoveUnique(ComponentId id) {
  const Entity holder = Unique(id);
  if (!holder) throw EntityError("remove", id, "no entity has it");
  // Destroys the whole entity, including whatever other components it carries.
  holder.Destroy();
}

// Setting a flag twice reuses its holder. Clearing one that nobody holds does nothing, whereas
// `RemoveUnique` throws.
void Context::SetUniqueFlag(ComponentId id, bool value) {
  if (value) {
    UniqueOrNew(id).SetFlag(id, true);
  } else if (const Entity holder = Unique(id)) {
    holder.Destroy();
  }
}

void Context::AddEntityIndex(ComponentId id, std::unique_ptr<EntityIndex> index) {
  _store->AddIndex(id.Index, std::move(index));
}

const EntityIndex& Context::GetEntityIndex(ComponentId id) const { return _store->IndexOf(id.Index); }

}  // namespace tessaro
