#pragma once

#include <vector>

#include "ecs/core/entity.h"
#include "ecs/core/matcher.h"

namespace tessaro {

class Collector;

/// The entities of a context that match a selection, in the order of their creation.
class EntityGroup {
 public:
  EntityGroup(const ContextInfo& context, const Selection& selection) : _context(context), _selection(selection) {}

  const Selection& selection() const { return _selection; }
  const std::vector<Entity>& Entities() const { return _entities; }

  /// Null when the group is empty; an error when it holds several.
  Entity GetSingleEntity() const;

  /// Takes note that one of the selection's components was added to the entity, replaced on it or removed from it.
  void Update(Entity entity, const ComponentMask& components, bool isReplacement = false);

  void Watch(Collector& collector, GroupEvent event);
  void Unwatch(const Collector& collector);

 private:
  struct Watcher {
    Collector* Target;
    GroupEvent Event;
  };

  void Announce(Entity entity, GroupEvent event) const;

  const ContextInfo& _context;
  Selection _selection;
  std::vector<Entity> _entities;
  std::vector<Watcher> _watchers;
};

}  // namespace tessaro
