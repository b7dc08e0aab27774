#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaro {

/// Brings work from other threads to the thread that created it.
class MainThreadDispatcher {
 public:
  /// On the main thread, runs the action at once. From any other, keeps it for the next `Execute`.
  void Queue(std::function<void()> action);

  /// Runs what has been kept, in order.
  void Execute();

 private:
  const std::thread::id _mainThread = std::this_thread::get_id();
  std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
};

}  // namespace tessaro
