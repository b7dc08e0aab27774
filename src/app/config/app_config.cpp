/*
 * Reads the frame rate, which must be present, and the logging host and port, which keep their
 * defaults when left out.
 */
#include "app/config/app_config.h"

#include "app/config/file/config_value.h"

namespace tessaro {

ScriptableAppConfig::ScriptableAppConfig(const ConfigValue& file) {
  TargetFrameRate = file["TargetFrameRate"].AsInt(1, 1000);
  if (file.Has("LoggingHost")) LoggingHost = file["LoggingHost"].AsText();
  if (file.Has("LoggingPort")) LoggingPort = file["LoggingPort"].AsInt(0, 65535);
}

}  // namespace tessaro
