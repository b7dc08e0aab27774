#pragma once

#include "app/save/stored_int_system.h"

namespace tessaro {

/// Base of the systems that keep a unique flag in the preferences, as 1 or 0. Only a stored 1 loads as set.
template <class TypedEntity>
class StoredFlagSystem : public StoredIntSystem<TypedEntity> {
 protected:
  StoredFlagSystem(ContextOf<TypedEntity>& context, const Matcher<TypedEntity>& flag, std::string_view key,
                   bool isSetByDefault)
      : StoredIntSystem<TypedEntity>(context, flag.AddedOrRemoved(), key),
        _holders(context.GetGroup(flag)),
        _isSetByDefault(isSetByDefault) {}

  virtual void SetFlag(bool isSet) = 0;

 private:
  void Load(std::optional<int> stored) final { SetFlag(stored ? *stored == 1 : _isSetByDefault); }
  int ValueToStore() const final { return _holders.empty() ? 0 : 1; }

  Group<TypedEntity> _holders;
  bool _isSetByDefault;
};

}  // namespace tessaro
