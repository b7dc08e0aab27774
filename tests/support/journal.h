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

}  // namespace tessaro
