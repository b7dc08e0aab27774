/*
 * Keeps actions in the order they were added and runs the newest one whose owner is alive.
 */
#include "entity_model/app/back_actions.h"

#include <algorithm>

namespace tessaro {

void BackActions::Add(const Mortal& owner, std::function<void()> action) {
  _entries.push_back({Lifeline(owner), std::move(action)});
}

void BackActions::Remove(const Mortal& owner) {
  // Entries of dead owners are swept out here as well; RunLast is const and only skips them.
  std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner.Watches(owner) || !entry.Owner.IsAlive(); });
}

void BackActions::RunLast() const {
  const auto last =
      std::find_if(_entries.rbegin(), _entries.rend(), [](const Entry& entry) { return entry.Owner.IsAlive(); });
  if (last == _entries.rend()) return;
  const std::function<void()> action = last->Action;  // It may change the list.
  action();
}

}  // namespace tessaro
