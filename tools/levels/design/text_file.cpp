/*
 * Reads a text file line by line and keeps only the content.
 */
#include "levels/design/text_file.h"

#include <fstream>
#include <stdexcept>

namespace tessaro {

std::vector<std::string> ReadContentLines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    line = line.substr(0, line.find(';'));
    // For a line of blanks, npos + 1 wraps to 0 and everything is erased.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace tessaro
