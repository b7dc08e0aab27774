#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaro {

/// How the answers of the stand-in clients reach the game.
enum class CallbackMode {
  Threaded,  ///< On a second thread, whenever it gets to them, as those of real clients do.
  Stepped,   ///< At the start of the next frame, so that a run can be repeated exactly.
};

/// Runs the callbacks of the stand-in clients later, in the order in which they were posted.
class CallbackQueue {
 public:
  using Callback = std::function<void()>;

  explicit CallbackQueue(CallbackMode mode);
  ~CallbackQueue() { Stop(); }

  /// May be called from any thread, and from a callback.
  void Post(Callback callback);

  /// Runs what has been posted so far, unless the second thread does that.
  void Update();

  /// Waits for the callbacks that are running. No other is called from then on.
  void Stop();

 private:
  std::vector<Callback> TakePosted();
  void Work();

  CallbackMode _mode;
  std::mutex _mutex;
  std::condition_variable _wakeUp;
  std::vector<Callback> _posted;
  bool _isStopped = false;
  std::thread _thread;
};

}  // namespace tessaro
