/*
 * Reads the range of scenes to load.
 */
#include "app/config/scene_config.h"

#include "app/config/file/config_value.h"

namespace tessaro {

ScriptableSceneConfig::ScriptableSceneConfig(const ConfigValue& file) {
  StartIndex = file["StartIndex"].AsInt(1, kSceneCount - 1);
  // `StartIndex` must be read first. With two scenes, only 1 and 2 pass.
  EndIndex = file["EndIndex"].AsInt(StartIndex + 1, kSceneCount);
}

}  // namespace tessaro
