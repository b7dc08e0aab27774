#pragma once

#include <string_view>

#include "ecs/systems/reactive_system.h"
#include "engine/storage/preferences.h"

namespace tessaro {

/// Base of the systems that keep a unique flag in the preferences, as 1 or 0: they load it at the start and save it
/// whenever it changes. Only a stored 1 loads as set.
template <class TypedEntity>
class StoredFlagSystem : public ReactiveSystem<TypedEntity> {
 public:
  void Initialize() final { SetFlag(Preferences::Instance().GetInt(_key, _isSetByDefault ? 1 : 0) == 1); }

 protected:
  /// `key` must outlive the system.
  StoredFlagSystem(ContextOf<TypedEntity>& context, const Matcher<TypedEntity>& flag, std::string_view key,
                   bool isSetByDefault)
      : ReactiveSystem<TypedEntity>(context, {flag.AddedOrRemoved()}),
        _holders(context.GetGroup(flag)),
        _key(key),
        _isSetByDefault(isSetByDefault) {}

  virtual void SetFlag(bool isSet) = 0;

 private:
  void Execute(const std::vector<TypedEntity>& /*entities*/) final {
    Preferences::Instance().SetInt(_key, _holders.empty() ? 0 : 1);
  }

  Group<TypedEntity> _holders;
  std::string_view _key;
  bool _isSetByDefault;
};

}  // namespace tessaro
