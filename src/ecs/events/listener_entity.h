#pragma once

#include <memory>

#include "ecs/core/context.h"

namespace tessaro {

/// Holds an entity made to carry its owner's listeners, and destroys it along with the owner. It may outlive the
/// context, and the entity may be destroyed by someone else.
template <class TypedEntity>
class ListenerEntity {
 public:
  ListenerEntity() = default;
  ListenerEntity(const ListenerEntity&) = delete;
  ListenerEntity& operator=(const ListenerEntity&) = delete;
  ~ListenerEntity() { Reset(); }

  /// Creates the entity, in place of any earlier one.
  TypedEntity Create(ContextOf<TypedEntity>& context) {
    Reset();
    _context = context.Lifetime();
    _entity = context.CreateEntity();
    return _entity;
  }

  /// Destroys the entity, if there is one.
  void Reset() {
    if (Get()) _entity.Destroy();
    _entity = {};
  }

  TypedEntity Get() const { return _context.expired() ? TypedEntity() : _entity; }

 private:
  std::weak_ptr<const void> _context;
  TypedEntity _entity;
};

}  // namespace tessaro
