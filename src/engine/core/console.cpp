/*
 * Writes lines to standard error, and counts reported errors and keeps the last.
 */
#include "engine/core/console.h"

#include <cstdio>

#include <fmt/format.h>

namespace tessaro {

void Console::WriteLine(std::string_view line) {
  // The length is passed along because a view need not end in a null character.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Console::ReportError(std::string_view message) {
  ++_errorCount;
  _lastError = message;
  WriteLine(fmt::format("Error: {}", message));
}

}  // namespace tessaro
