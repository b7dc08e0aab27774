#pragma once

#include <string_view>

#include "ecs/support/scoped_handler.h"

namespace tessaro {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

/// While one lives it gets the lines of all loggers, such as "[WARN]  AssetCache: ...". Without one they are dropped.
using LogAppender = ScopedHandler<struct LogChannel>;

/// Writes messages under a name, as a rule that of the class that keeps it as a constant.
class Logger {
 public:
  constexpr explicit Logger(std::string_view name) : _name(name) {}

  void Log(LogLevel level, std::string_view message) const;

  void Debug(std::string_view message) const { Log(LogLevel::Debug, message); }
  void Info(std::string_view message) const { Log(LogLevel::Info, message); }
  void Warn(std::string_view message) const { Log(LogLevel::Warn, message); }
  void Error(std::string_view message) const { Log(LogLevel::Error, message); }

 private:
  std::string_view _name;
};

}  // namespace tessaro
