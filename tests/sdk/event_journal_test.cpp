/*
 * Appends events to a journal in a temporary folder and compares the lines read back, one JSON
 * object for each event. The other tests cover the size limit, at which the full file moves aside
 * to events.jsonl.1, and writes that fail, which must cost no other event.
 */
#include "sdk/local/event_journal.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/files.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EventJournal, WritesALineForEachEventWithItsParametersInOrder) {
  const TemporaryFolder data;
  EventJournal journal(data.Path());
  journal.Append("a", "plain", {}, {});
  // The parameters keep the order given, z before a. Widening 0.1F to double shows its rounding
  // error, while the plain float 0.01F is written in its short form.
  journal.Append("b", "full", 0.01F, {{"z", "say \"hi\"\n"}, {"m", 7}, {"a", double{0.1F}}});
  // The byte 0xff is not valid UTF-8 and is written as the replacement character.
  journal.Append("c", "text", "bad \xff byte", {});

  EXPECT_THAT(ReadJournal(data.Path()),
              ElementsAre(R"({"service":"a","event":"plain","value":null,"parameters":{}})",
                          R"({"service":"b","event":"full","value":0.01,)"
                          R"("parameters":{"z":"say \"hi\"\n","m":7,"a":0.10000000149011612}})",
                          R"({"service":"c","event":"text","value":"bad � byte","parameters":{}})"));
}

TEST(EventJournal, StartsAnewBeforeItOutgrowsItsLimit) {
  const TemporaryFolder data;
  // Leaves 99 bytes. The first line takes 60 with its line break and fits; the second needs 65 and
  // finds 39, so it starts a new file.
  std::string nearlyFull(EventJournal::kMaxBytes - 99, '.');
  nearlyFull.back() = '\n';
  data.Write("events.jsonl", nearlyFull);
  data.Write("events.jsonl.1", "older still");
  EventJournal journal(data.Path());
  journal.Append("a", "fits", {}, {});
  journal.Append("a", "overflows", {}, {});

  EXPECT_THAT(ReadJournal(data.Path()), ElementsAre(HasSubstr("overflows")));
  EXPECT_GT(std::filesystem::file_size(data.Path() / "events.jsonl.1"), EventJournal::kMaxBytes - 50);
}

TEST(EventJournal, LosesOnlyTheEventsThatCannotBeWritten) {
  const TemporaryFolder parent;
  const std::filesystem::path data = parent.Path() / "data";
  EventJournal journal(data);
  journal.Append("a", "no folder", {}, {});
  std::filesystem::create_directory(data);
  journal.Append("a", "first", {}, {});

  // The disk fills up in the middle of the next line.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{std::filesystem::file_size(data / "events.jsonl") + 10, usual.rlim_max};
  // By default SIGXFSZ ends the process; when it is ignored, the write reports an error instead.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  journal.Append("a", "no room", {}, {});
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  journal.Append("a", "last", {}, {});
  // The full text of the last line shows that nothing of the cut-off line is left in front of it.
  EXPECT_THAT(ReadJournal(data),
              ElementsAre(HasSubstr("first"), R"({"service":"a","event":"last","value":null,"parameters":{}})"));
}

}  // namespace
}  // namespace tessaro
