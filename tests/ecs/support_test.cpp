/*
 * Tests the order in which the dispatcher runs actions and the lines that the logger writes. Both
 * tests collect text in a list, so one comparison shows the content and the order together.
 */
#include <gmock/gmock.h>

#include "ecs/support/logger.h"
#include "ecs/support/main_thread_dispatcher.h"
#include "ecs/systems/system_errors.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

TEST(MainThreadDispatcher, RunsOwnActionsAtOnceAndThoseOfOtherThreadsInOrderLater) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  // Errors go into the same list as the actions, which shows that a throwing action does not stop
  // those behind it.
  const SystemErrorHandler handler([&](std::string_view error) { ran.emplace_back(error); });

  std::thread([&] {
    dispatcher.Queue([&] { ran.emplace_back("first"); });
    dispatcher.Queue([] { throw std::runtime_error("broken"); });
    dispatcher.Queue([&] {
      ran.emplace_back("last");
      // Queued while `Execute` runs and joined at once, so holding a lock during an action would
      // block both threads for good.
      std::thread([&] { dispatcher.Queue([&] { ran.emplace_back("next pass"); }); }).join();
    });
  }).join();
  dispatcher.Queue([&] { ran.emplace_back("own"); });
  EXPECT_THAT(ran, ElementsAre("own"));

  dispatcher.Execute();
  EXPECT_THAT(ran, ElementsAre("own", "first", "broken", "last"));

  ran.clear();
  dispatcher.Execute();
  // The second pass shows that an action runs once and is then forgotten.
  dispatcher.Execute();
  EXPECT_THAT(ran, ElementsAre("next pass"));
}

TEST(Logger, WritesAlignedLinesToTheAppenderWhileItLives) {
  constexpr Logger kLog("AdService");
  std::vector<std::string> lines;
  {
    const LogAppender appender([&](std::string_view line) { lines.emplace_back(line); });
    // Without arguments the braces are plain text and stay as they are.
    kLog.Warn("no fill {0}");
    kLog.Error("failed");
  }
  kLog.Info("unheard");

  EXPECT_THAT(lines, ElementsAre("[WARN]  AdService: no fill {0}", "[ERROR] AdService: failed"));
}

}  // namespace
}  // namespace tessaro
