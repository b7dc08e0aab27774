/*
 * Formats a message as one labelled line and sends it to the current appender.
 */
#include "ecs/support/logger.h"

#include <array>

#include <fmt/format.h>

namespace tessaro {

void Logger::Log(LogLevel level, std::string_view message) const {
  // The order must match LogLevel, whose value is the index.
  static constexpr std::array kLabels = {"[TRACE]", "[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[FATAL]"};
  LogAppender::Send(fmt::format("{:<7} {}: {}", kLabels[static_cast<std::size_t>(level)], _name, message));
}

}  // namespace tessaro
