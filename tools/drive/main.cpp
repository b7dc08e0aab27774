/*
 * Reads the options for the clock and the seed, then answers each line of standard input with one
 * line on standard output until the input ends.
 */
#include <charconv>
#include <iostream>

#include "boot/launch/command_line.h"
#include "driver/protocol.h"

namespace {

using namespace tessaro;

bool TakeSeed(std::string_view text, unsigned& seed) {
  // The whole text must be digits that fit: a minus sign is refused because the seed is unsigned.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  return error == std::errc() && end == text.end();
}

bool TakeTime(const std::string& text, DateTime& time) {
  const std::optional<DateTime> parsed = ParseIsoTime(text);
  if (parsed) time = *parsed;
  return parsed.has_value();
}

int Drive(const DriverOptions& options) {
  Driver driver(options);
  // `std::endl` flushes each answer, so a program at the other end of a pipe can read it before it
  // sends the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << Answer(driver, line) << std::endl;
  driver.Pause();  // Quitting begins with a pause, whose pass may raise errors too.
  // Refused commands do not count here, as `Answer` has already caught them; only errors that the
  // console counted do.
  return driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  const std::vector<ValueOption> ownOptions = {
      {"--time", "YYYY-MM-DDThh:mm:ssZ", "The wall clock at the start",
       [&](const std::string& text) { return TakeTime(text, options.Time); }},
      {"--seed", "N", "The seed of all randomness",
       [&](const std::string& text) { return TakeSeed(text, options.Seed); }},
  };
  return RunProgram(argc, argv, "Plays Tessaro without a window: a command a line in, a line of JSON out.", ownOptions,
                    [&](const LaunchOptions& launch) {
                      options.Launch = launch;
                      return Drive(options);
                    });
}
