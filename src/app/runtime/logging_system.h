#pragma once

#include "ecs/support/logger.h"
#include "ecs/systems/system.h"
#include "engine/core/console.h"

namespace tessaro {

/// Sends the lines of every named logger to the console, for as long as it lives.
class LoggingSystem : public System {
 private:
  LogAppender _appender{&Console::WriteLine};
};

}  // namespace tessaro
