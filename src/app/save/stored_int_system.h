#pragma once

#include <optional>
#include <string_view>

#include "ecs/systems/reactive_system.h"
#include "engine/storage/preferences.h"

namespace tessaro {

/// Base of the systems that keep a unique component in the preferences as one integer: they load it at the start and
/// save it whenever it changes.
template <class TypedEntity>
class StoredIntSystem : public ReactiveSystem<TypedEntity> {
 public:
  void Initialize() final { Load(Preferences::Instance().FindInt(_key)); }

 protected:
  /// `key` must outlive the system.
  StoredIntSystem(ContextOf<TypedEntity>& context, const Trigger<TypedEntity>& change, std::string_view key)
      : ReactiveSystem<TypedEntity>(context, {change}), _key(key) {}

  virtual void Load(std::optional<int> stored) = 0;
  virtual int ValueToStore() const = 0;

 private:
  void Execute(const std::vector<TypedEntity>& /*entities*/) final {
    Preferences::Instance().SetInt(_key, ValueToStore());
  }

  std::string_view _key;
};

}  // namespace tessaro
