#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessaro {

/// The lines of the event journal of a data folder, oldest first.
inline std::vector<std::string> ReadJournal(const std::filesystem::path& dataFolder) {
  std::vector<std::string> lines;
  std::ifstream file(dataFolder / "events.jsonl");
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

/// The same in short, as `service event value parameters`, without the last two where there are none.
inline std::vector<std::string> ReadEvents(const std::filesystem::path& dataFolder) {
  std::vector<std::string> events;
  for (const std::string& line : ReadJournal(dataFolder)) {
    const auto between = [&](std::string_view before, std::size_t end) {
      const std::size_t start = line.find(before) + before.size();
      return line.substr(start, end - start);
    };
    const std::string value = between(R"("value":)", line.find(R"(,"parameters")"));
    const std::string parameters = between(R"("parameters":)", line.size() - 1);
    std::string& event = events.emplace_back(between(R"("service":")", line.find(R"(","event")")));
    event += ' ' + between(R"("event":")", line.find(R"(","value")"));
    if (value != "null") event += ' ' + value;
    if (parameters != "{}") event += ' ' + parameters;
  }
  return events;
}

/// Empties the journal, and returns the events that it held.
inline std::vector<std::string> TakeEvents(const std::filesystem::path& dataFolder) {
  std::vector<std::string> events = ReadEvents(dataFolder);
  std::filesystem::remove(dataFolder / "events.jsonl");
  return events;
}

}  // namespace tessaro
