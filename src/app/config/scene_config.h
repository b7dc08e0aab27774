#pragma once

namespace tessaro {

class ConfigValue;

/// The scenes that the program holds: the application scene, with build index 0, and the game scene.
inline constexpr int kSceneCount = 2;

/// The build indices of the scenes to load at start-up, from `StartIndex` up to but not including `EndIndex`.
struct ISceneConfig {
  int StartIndex = 0;
  int EndIndex = 0;
};

/// Reads config/scenes.toml.
struct ScriptableSceneConfig : ISceneConfig {
  explicit ScriptableSceneConfig(const ConfigValue& file);
};

}  // namespace tessaro
