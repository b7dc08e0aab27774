#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/core/context.h"

namespace tessaro {

/// Gathers the entities that enter or leave groups of one context: each once, in the order of their first change.
class Collector {
 public:
  explicit Collector(Context& context) : _context(context) {}
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  ~Collector();

  void Watch(const Selection& group, GroupEvent event);
  void Collect(Entity entity);

  bool IsEmpty() const { return _entities.empty(); }

  /// Hands over what has been gathered and starts afresh. The list is valid until the next call.
  const std::vector<Entity>& Take();

 private:
  Context& _context;
  /// Shared, so that a collector may outlive its context.
  std::vector<std::shared_ptr<EntityGroup>> _groups;
  std::vector<Entity> _entities;
  std::vector<Entity> _taken;
  std::vector<std::uint64_t> _collectedSerialBySlot;
};

}  // namespace tessaro
