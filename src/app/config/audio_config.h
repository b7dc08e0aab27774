#pragma once

namespace tessaro {

class AudioClip;
class ConfigValue;

/// The sounds of the board. None is null.
struct IAudioConfig {
  const AudioClip* Sweep = nullptr;
  const AudioClip* Impact = nullptr;
  const AudioClip* LevelComplete = nullptr;
  const AudioClip* LevelCompleteInitial = nullptr;
};

/// Reads config/audio.toml.
struct ScriptableAudioConfig : IAudioConfig {
  explicit ScriptableAudioConfig(const ConfigValue& file);
};

}  // namespace tessaro
