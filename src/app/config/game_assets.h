#pragma once

#include <vector>

#include "app/config/app_config.h"
#include "app/config/audio_config.h"
#include "app/config/game_config.h"
#include "app/config/level_config.h"
#include "app/config/scene_config.h"
#include "app/config/service_config.h"
#include "app/config/theme/theme_config.h"
#include "app/config/view_config.h"

namespace tessaro {

/// All the configuration of a run. It points into `Assets`, which must outlive it.
struct GameAssets {
  /// Reads and checks every file of config/ and themes/, and throws a `StartupError` at the first fault.
  static GameAssets Load();

  IAppConfig App;
  ILevelConfig Level;
  IGameConfig Game;
  IViewConfig View;
  IAudioConfig Audio;
  ISceneConfig Scene;
  IServiceConfig Service;
  /// In the order of their files, "Default" first.
  std::vector<IThemeConfig> Themes;
};

}  // namespace tessaro
