#pragma once

#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace tessaro {

/// What the back key may do, oldest first. An action is known by its owner, and is dropped with it.
class BackActions {
 public:
  void Add(const Mortal& owner, std::function<void()> action);

  /// Removes the owner's actions, if it has any.
  void Remove(const Mortal& owner);

  /// Runs the newest action, if there is one, and leaves it in the list.
  void RunLast() const;

 private:
  struct Entry {
    Lifeline Owner;
    std::function<void()> Action;
  };

  std::vector<Entry> _entries;
};

}  // namespace tessaro
