#pragma once

#include <string>

namespace tessaro {

class ConfigValue;

/// Settings of the application as a whole.
struct IAppConfig {
  int TargetFrameRate = 0;
  std::string LoggingHost;
  int LoggingPort = 0;
};

/// Reads config/app.toml.
struct ScriptableAppConfig : IAppConfig {
  explicit ScriptableAppConfig(const ConfigValue& file);
};

}  // namespace tessaro
