/*
 * Splits a line at white space, looks up the first word in a table of commands and lets the
 * matching entry convert the other words and call the driver. Words that cannot be converted,
 * unknown commands and refused actions surface as a `CommandError`, which `Answer` turns into an
 * error line. `state` is handled apart from the table because it returns data rather than a plain
 * ok.
 */
#include "driver/protocol.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "driver/snapshot_json.h"

namespace tessaro {

namespace {

using Words = std::vector<std::string>;

// One wait is at most 604,800 seconds, or 36,288,000 frames, which fits the `int` that `Wait`
// rounds to.
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr double kLongestClockJump = 1e11;
constexpr int kFarthestPoint = 100'000;

template <class Number>
Number ToNumber(const std::string& word, Number least, Number most) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be used up, so "12x" fails, and so does "1.5" where an `int` is wanted.
  // The range test is a negated "inside" rather than an "outside" because "nan" parses as a
  // floating-point number and compares false with both limits.
  if (error != std::errc() || *end != '\0' || !(number >= least && number <= most)) {
    throw CommandError(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
  }
  return number;
}

template <class Number = float>
glm::vec<2, Number> ToPoint(const std::string& x, const std::string& y) {
  return {ToNumber<Number>(x, -kFarthestPoint, kFarthestPoint), ToNumber<Number>(y, -kFarthestPoint, kFarthestPoint)};
}

template <class Value>
Value ToChoice(const std::string& word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    names += fmt::format(" {}", name);
  }
  throw CommandError(fmt::format("\"{}\" is not one of{}", word, names));
}

FoldDirection ToDirection(const std::string& word) {
  using enum FoldDirection;
  return ToChoice<FoldDirection>(word, {{"left", Left}, {"right", Right}, {"up", Up}, {"down", Down}});
}

Key ToKey(const std::string& word) {
  return ToChoice<Key>(word, {{"escape", Key::Escape}, {"left", Key::Left}, {"right", Key::Right}, {"f1", Key::F1}});
}

struct Command {
  std::string_view Name;
  size_t ArgumentCount;
  void (*Run)(Driver& driver, const Words& words);
};

// `tap` appears twice and is told apart by its argument count. An entry may index `words` up to
// its `ArgumentCount` because `Run` checks the size first.
constexpr Command kCommands[] = {
    {"wait", 1, [](Driver& driver, const Words& words) { driver.Wait(ToNumber(words[1], 0.0, kLongestWait)); }},
    {"tap", 1, [](Driver& driver, const Words& words) { driver.Tap(words[1]); }},
    {"tap", 2, [](Driver& driver, const Words& words) { driver.Tap(ToPoint(words[1], words[2])); }},
    {"drag", 4,
     [](Driver& driver, const Words& words) { driver.Drag(ToPoint(words[1], words[2]), ToPoint(words[3], words[4])); }},
    {"swipe", 3,
     [](Driver& driver, const Words& words) { driver.Swipe(ToPoint<int>(words[1], words[2]), ToDirection(words[3])); }},
    {"key", 1, [](Driver& driver, const Words& words) { driver.PressKey(ToKey(words[1])); }},
    {"pause", 0, [](Driver& driver, const Words&) { driver.Pause(); }},
    {"resume", 0, [](Driver& driver, const Words&) { driver.Resume(); }},
    {"clock", 1,
     [](Driver& driver, const Words& words) {
       driver.MoveClock(ToNumber(words[1], -kLongestClockJump, kLongestClockJump));
     }},
    {"option", 1, [](Driver& driver, const Words& words) { driver.PressOption(words[1]); }},
    {"shot", 1, [](Driver& driver, const Words& words) { driver.SaveShot(words[1]); }},
};

void Run(Driver& driver, const Words& words) {
  if (words.empty()) throw CommandError("The line is empty");
  for (const Command& command : kCommands) {
    if (command.Name == words[0] && command.ArgumentCount == words.size() - 1) return command.Run(driver, words);
  }
  throw CommandError(fmt::format("There is no command \"{}\" with {} arguments", words[0], words.size() - 1));
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
  std::istringstream stream(line);
  const Words words(std::istream_iterator<std::string>(stream), {});
  // A command can be carried out and still make a callback throw during its frames. Comparing the
  // counts catches that without reporting earlier errors again.
  const int errorsBefore = driver.ErrorCount();
  try {
    // Only the bare word matches; "state x" goes on to `Run`, which refuses it.
    if (words == Words{"state"}) return StateAnswer(driver.State());
    Run(driver, words);
  } catch (const std::runtime_error& error) {
    return ErrorAnswer(error.what());
  }
  return driver.ErrorCount() == errorsBefore ? R"({"ok":true})" : ErrorAnswer(driver.LastError());
}

}  // namespace tessaro
