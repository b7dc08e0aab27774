/*
 * Keeps a group's entities sorted by serial and tells its watchers what changed. Update compares
 * membership before and after a change, edits the list, and then announces the result to the
 * collectors whose event fits. A replacement on a member that stays counts as leaving and joining
 * again, though the list itself is untouched.
 */
#include "ecs/core/entity_group.h"

#include <algorithm>

#include <fmt/format.h>

#include "ecs/core/collector.h"
#include "ecs/core/entity_error.h"

namespace tessaro {

Entity EntityGroup::GetSingleEntity() const {
  if (_entities.size() <= 1) return _entities.empty() ? Entity() : _entities.front();

  std::vector<std::string_view> names;
  for (std::size_t index = 0; index < _context.ComponentNames.size(); ++index) {
    if (_selection.Mentioned()[index]) names.push_back(_context.ComponentNames[index]);
  }
  throw EntityError(fmt::format("Could not get the single entity with {} in the {} context: there are {}",
                                fmt::join(names, ", "), _context.Name, _entities.size()));
}

void EntityGroup::Update(Entity entity, const ComponentMask& components, bool isReplacement) {
  // Serials grow with creation, so this binary search gives both the place of a member and the
  // spot where a new one keeps the order.
  const auto place = std::ranges::lower_bound(_entities, entity._serial, {}, &Entity::_serial);
  const bool wasMember = place != _entities.end() && *place == entity;
  // An entity that is being destroyed joins no group, not even one that asks for the lack of a component.
  const bool isMember = entity.isEnabled() && _selection.Matches(components);

  if (isMember && !wasMember) _entities.insert(place, entity);
  if (wasMember && !isMember) _entities.erase(place);

  // Removed goes out before Added, so a replacement reaches a watcher of AddedOrRemoved twice,
  // with the list already up to date.
  if (wasMember && (!isMember || isReplacement)) Announce(entity, GroupEvent::Removed);
  if (isMember && (!wasMember || isReplacement)) Announce(entity, GroupEvent::Added);
}

void EntityGroup::Watch(Collector& collector, GroupEvent event) { _watchers.push_back({&collector, event}); }

void EntityGroup::Unwatch(const Collector& collector) {
  std::erase_if(_watchers, [&](const Watcher& watcher) { return watcher.Target == &collector; });
}

void EntityGroup::Announce(Entity entity, GroupEvent event) const {
  for (const Watcher& watcher : _watchers) {
    if (watcher.Event == event || watcher.Event == GroupEvent::AddedOrRemoved) watcher.Target->Collect(entity);
  }
}

}  // namespace tessaro
