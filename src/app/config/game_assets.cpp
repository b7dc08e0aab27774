/*
 * Loads the whole configuration, one file after another. Each TOML file becomes a `ConfigValue`,
 * from which a typed config is built and then kept as its plain base struct.
 */
#include "app/config/game_assets.h"

#include "app/assets/assets.h"
#include "app/config/file/config_value.h"
#include "app/config/theme/theme_files.h"

namespace tessaro {

namespace {

template <class Scriptable>
Scriptable ReadFile(const std::string& name, const auto&... context) {
  const ConfigValue file = ConfigValue::Read(Assets::Folder(), "config/" + name);
  Scriptable config(file, context...);
  // Must follow the constructor, whose lookups decide which keys count as known.
  file.RejectUnknownKeys();
  return config;
}

}  // namespace

GameAssets GameAssets::Load() {
  GameAssets assets;
  assets.App = ReadFile<ScriptableAppConfig>("app.toml");
  assets.Level = ReadFile<ScriptableLevelConfig>("levels.toml", Assets::Folder());
  // Needs `assets.Level` filled already, because the daily level is checked against its images.
  assets.Game = ReadFile<ScriptableGameConfig>("game.toml", assets.Level);
  assets.View = ReadFile<ScriptableViewConfig>("view.toml");
  assets.Audio = ReadFile<ScriptableAudioConfig>("audio.toml");
  assets.Scene = ReadFile<ScriptableSceneConfig>("scenes.toml");
  assets.Service = ReadFile<ScriptableServiceConfig>("services.toml");
  assets.Themes = LoadThemes();
  return assets;
}

}  // namespace tessaro
