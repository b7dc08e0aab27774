/*
 * Keeps callbacks beside a lifeline of their owner and calls those whose owner still lives. Dead
 * entries are skipped at once but removed only by a later `Connect` or a disconnect of all.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace tessaro {

/// A list of callbacks, each of which is dropped with its owner.
template <class... Arguments>
class Signal {
 public:
  using Callback = std::function<void(Arguments...)>;

  void Connect(const Mortal& owner, Callback callback) {
    // Without this, a signal that outlives many owners would grow with each of them.
    std::erase_if(_slots, [](const Slot& slot) { return !slot.Owner.IsAlive(); });
    _slots.push_back({Lifeline(owner), std::move(callback)});
  }

  void Disconnect(const Mortal& owner) {
    // Drops every callback of this owner, however many it connected.
    std::erase_if(_slots, [&](const Slot& slot) { return slot.Owner.Watches(owner); });
  }

  void DisconnectAll() { _slots.clear(); }

  bool IsConnected() const {
    for (const Slot& slot : _slots) {
      if (slot.Owner.IsAlive()) return true;
    }
    return false;
  }

  void Emit(Arguments... arguments) const {
    const std::vector<Slot> slots = _slots;  // A callback may change the list.
    for (const Slot& slot : slots) {
      // Asked just before each call, since an earlier callback may have destroyed this owner.
      if (slot.Owner.IsAlive()) slot.Call(arguments...);
    }
  }

 private:
  struct Slot {
    Lifeline Owner;
    Callback Call;
  };

  std::vector<Slot> _slots;
};

}  // namespace tessaro
