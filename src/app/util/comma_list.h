/*
 * Cuts a string at its commas with a string stream and keeps what is left of each piece after
 * trimming.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tessaro {

/// The pieces between commas, trimmed, without the empty ones.
inline std::vector<std::string> SplitCommaList(const std::string& text) {
  constexpr char kSpace[] = " \t\r\n";
  std::vector<std::string> pieces;
  std::istringstream list(text);
  for (std::string piece; std::getline(list, piece, ',');) {
    const std::size_t first = piece.find_first_not_of(kSpace);
    // For " a" both searches give 1, so the length is 1 + 1 - 1 = 1.
    if (first != std::string::npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpace) + 1 - first));
  }
  return pieces;
}

}  // namespace tessaro
