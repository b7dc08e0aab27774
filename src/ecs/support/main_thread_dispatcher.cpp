/*
 * Passes actions between threads through one list guarded by a mutex.
 */
#include "ecs/support/main_thread_dispatcher.h"

#include "ecs/systems/system_errors.h"

namespace tessaro {

void MainThreadDispatcher::Queue(std::function<void()> action) {
  if (std::this_thread::get_id() == _mainThread) {
    action();
    return;
  }
  const std::scoped_lock lock(_mutex);
  _pending.push_back(std::move(action));
}

void MainThreadDispatcher::Execute() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(_mutex);
    // Taking the whole list lets the actions run unlocked; what other threads queue meanwhile
    // waits for the next Execute.
    actions.swap(_pending);
  }
  for (const auto& action : actions) RunGuarded(action);
}

}  // namespace tessaro
