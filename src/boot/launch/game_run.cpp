/*
 * Loads the content and takes one run from its first scene through its frames to shutdown. The
 * scenes keep references to the configuration in `content` and to the host's time provider, so
 * both must outlive the run.
 */
#include "boot/launch/game_run.h"

#include "boot/scenes/scene_templates.h"
#include "boot/scenes/view_table.h"
#include "engine/core/startup_error.h"
#include "ui/localization/update_localization_system.h"

namespace tessaro {

namespace {

// Runs before the engine is built. On a screen 1000 pixels high, bands of 500 in total pass and
// 501 throw.
EngineSettings CheckedSettings(const LaunchOptions& options, const RunHost& host) {
  if (2 * options.Device.SafeArea.Total().y > static_cast<float>(host.ScreenSize.y)) {
    throw StartupError("--safe-area: the two bands take more than half of the screen");
  }
  return {options.DataFolder, host.ScreenSize, host.Audio};
}

}  // namespace

GameContent::GameContent(const std::filesystem::path& assetsFolder) : Files(assetsFolder), Config(GameAssets::Load()) {
  ReadBaseTable();
}

GameRun::GameRun(const GameContent& content, const LaunchOptions& options, const RunHost& host)
    : _views(ViewTable()),
      _systemErrors([](std::string_view message) { Console::Instance().ReportError(message); }),
      _engine(CheckedSettings(options, host), std::make_unique<DesktopDevice>(options.Device),
              CreateScenes(content.Config, host.Time, host.Seed)),
      _sdks({.DataFolder = options.DataFolder,
             .AssetsFolder = options.AssetsFolder,
             .Ads = options.Ads,
             .Callbacks = host.Callbacks}) {
  Scenes::Instance().Load(kAppSceneIndex);
  // Errors reported to the console while loading do not throw by themselves, so the count is
  // checked here. Throwing from the constructor skips the destructor, and with it `Quit()`.
  if (Console::Instance().ErrorCount() > 0) throw StartupError(Console::Instance().LastError());
}

GameRun::~GameRun() {
  _engine.Quit();
  // The clients call into the game and the game into them, so they fall silent first and are destroyed last.
  _sdks.StopCallbacks();
  Stage::Instance().Clear();
}

void GameRun::RunFrame(float seconds, const std::function<void()>& draw) {
  Console::Guard([this] { _sdks.Update(); });
  _engine.Update(seconds);
  if (Stage& stage = Stage::Instance(); draw && stage.NeedsDrawing()) {
    // Marked only when there is a `draw`; without one the stage goes on needing to be drawn.
    stage.MarkDrawn();
    draw();
  }
  _engine.EndFrame();
}

}  // namespace tessaro
