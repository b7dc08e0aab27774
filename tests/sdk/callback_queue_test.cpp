/*
 * Checks the queue in both modes: stepped, where Update runs the callbacks, and threaded, where
 * another thread does. The last test covers what Stop waits for and what it drops.
 */
#include "sdk/local/callback_queue.h"

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(CallbackQueue, SteppedCallbacksComeInOrderOneFrameLater) {
  CallbackQueue queue(CallbackMode::Stepped);
  std::string calls;
  queue.Post([&] {
    calls += 'a';
    // Posted while Update is running, so it waits for the next Update.
    queue.Post([&] { calls += 'c'; });
  });
  queue.Post([&] { calls += 'b'; });
  EXPECT_EQ(calls, "");
  queue.Update();
  EXPECT_EQ(calls, "ab");
  queue.Update();
  EXPECT_EQ(calls, "abc");
}

TEST(CallbackQueue, ThreadedCallbacksComeOnAnotherThreadEvenAfterOneHasThrown) {
  std::promise<std::thread::id> thread;
  CallbackQueue queue(CallbackMode::Threaded);
  // The exception must not end the queue's thread, or the next callback would not run and get()
  // below would wait forever.
  queue.Post([] { throw std::runtime_error("on purpose"); });
  queue.Post([&] { thread.set_value(std::this_thread::get_id()); });
  EXPECT_NE(thread.get_future().get(), std::this_thread::get_id());
}

TEST(CallbackQueue, StoppingWaitsForTheRunningCallbackAndDropsLaterOnes) {
  std::promise<void> started;
  std::atomic<bool> hasFinished = false;
  CallbackQueue queue(CallbackMode::Threaded);
  queue.Post([&] {
    started.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    hasFinished = true;
  });
  // Makes sure the callback is running before Stop, which might otherwise come first and drop it.
  started.get_future().wait();
  queue.Stop();
  EXPECT_TRUE(hasFinished);

  CallbackQueue stepped(CallbackMode::Stepped);
  stepped.Post([] { ADD_FAILURE() << "posted before the stop"; });
  stepped.Stop();
  stepped.Post([] { ADD_FAILURE() << "posted after the stop"; });
  stepped.Update();
}

}  // namespace
}  // namespace tessaro
