/*
 * Posted callbacks gather in one vector under a mutex, and whoever drains it takes the whole batch
 * and runs it with the lock released. In threaded mode a worker that sleeps on the condition
 * variable does the draining, and in stepped mode Update does. Stop discards what still waits and
 * wakes the worker so that it can end.
 */
#include "sdk/local/callback_queue.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace tessaro {

CallbackQueue::CallbackQueue(CallbackMode mode) : _mode(mode) {
  if (mode == CallbackMode::Threaded) _thread = std::thread([this] { Work(); });
}

void CallbackQueue::Post(Callback callback) {
  const std::scoped_lock lock(_mutex);
  if (_isStopped) return;
  _posted.push_back(std::move(callback));
  _wakeUp.notify_one();
}

void CallbackQueue::Update() {
  if (_mode == CallbackMode::Threaded) return;
  for (const Callback& callback : TakePosted()) Console::Guard(callback);
}

void CallbackQueue::Stop() {
  {
    const std::scoped_lock lock(_mutex);
    _isStopped = true;
    _posted.clear();
  }
  _wakeUp.notify_one();
  if (_thread.joinable()) _thread.join();
}

std::vector<CallbackQueue::Callback> CallbackQueue::TakePosted() {
  const std::scoped_lock lock(_mutex);
  // Because the batch is taken out whole, a callback may call Post without deadlock, and what it
  // posts waits for the next batch.
  return std::exchange(_posted, {});
}

void CallbackQueue::Work() {
  const auto waitForWork = [this] {
    std::unique_lock lock(_mutex);
    _wakeUp.wait(lock, [this] { return _isStopped || !_posted.empty(); });
    return !_isStopped;
  };
  while (waitForWork()) {
    for (const Callback& callback : TakePosted()) {
      try {
        callback();
      } catch (const std::exception& error) {
        // The console's record of errors belongs to the main thread.
        Console::WriteLine(fmt::format("A callback of an outside service failed: {}", error.what()));
      }
    }
  }
}

}  // namespace tessaro
