#pragma once

#include <functional>

#include "app/assets/assets.h"
#include "app/config/game_assets.h"
#include "app/views/view_templates.h"
#include "boot/launch/launch_options.h"
#include "ecs/systems/system_errors.h"
#include "engine/engine.h"
#include "entity_model/contexts.h"
#include "sdk/sdks.h"

namespace tessaro {

class ITimeProvider;

/// The assets and their checked configuration. Loading throws `StartupError`.
struct GameContent {
  explicit GameContent(const std::filesystem::path& assetsFolder);

  Assets Files;
  GameAssets Config;
};

/// What differs between a run in a window and one under the driver.
struct RunHost {
  Vec2Int ScreenSize;
  AudioMode Audio;
  CallbackMode Callbacks;
  ITimeProvider& Time;
  unsigned Seed;
};

/// One run of the game, from its first scene until it quits. It owns all the state there is.
class GameRun {
 public:
  GameRun(const GameContent& content, const LaunchOptions& options, const RunHost& host);
  /// Quits as the player would: the game is paused, and so saved, first.
  ~GameRun();

  /// `draw`, if given, is called when the picture has changed.
  void RunFrame(float seconds, const std::function<void()>& draw);

  Engine& GetEngine() { return _engine; }

 private:
  Contexts _contexts;
  ViewTemplates _views;
  SystemErrorHandler _systemErrors;
  Engine _engine;
  Sdks _sdks;
};

}  // namespace tessaro
