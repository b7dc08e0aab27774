#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/core/component.h"

namespace tessaro {

class EntityStore;

/// The place where a context keeps one entity. It is reused once that entity is destroyed.
struct EntityRecord {
  static constexpr std::uint64_t kVacant = 0;

  EntityStore* Owner = nullptr;
  std::size_t Slot = 0;
  /// Of the entity that lives here now. A context never gives out a serial twice.
  std::uint64_t Serial = kVacant;
  ComponentMask Mask;
  std::vector<std::unique_ptr<StoredComponent>> Components;
};

}  // namespace tessaro
