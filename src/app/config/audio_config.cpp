/*
 * Looks up the board's four clips by the names in the file; a missing key or unknown clip throws,
 * so no pointer stays null.
 */
#include "app/config/audio_config.h"

#include "app/config/file/common_values.h"
#include "engine/audio/audio_clip.h"

namespace tessaro {

ScriptableAudioConfig::ScriptableAudioConfig(const ConfigValue& file) {
  Sweep = AsAsset<AudioClip>(file["Sweep"]);
  Impact = AsAsset<AudioClip>(file["Impact"]);
  LevelComplete = AsAsset<AudioClip>(file["LevelComplete"]);
  LevelCompleteInitial = AsAsset<AudioClip>(file["LevelCompleteInitial"]);
}

}  // namespace tessaro
