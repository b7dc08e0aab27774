/*
 * Builds a small running game for tests of single systems. The constructor starts a run; a test
 * then adds its systems with `AddSystems` and moves time on with `RunFrames`. `Restart` replaces
 * the run, while the data folder, clock, device settings and configuration stay with the fixture.
 * Systems therefore have to be added again after each restart.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/config/shipped_config.h"
#include "app/random/random_service.h"
#include "app/time/date_text.h"
#include "app/time/time_service.h"
#include "app/views/engine_view.h"
#include "engine/audio/audio_source.h"
#include "engine/device/desktop_device.h"
#include "engine/engine.h"
#include "entity_events/features.h"

namespace tessaro {

/// An engine, the contexts and a clock that stands still, for testing a few systems without the game's start-up.
class ShellFixture : public ShippedConfig {
 protected:
  static constexpr float kFrameSeconds = 1.0F / 60;

  struct FixedClock : EngineTimeProvider {
    DateTime UtcNow() const override { return Time; }
    DateTime Time = *ParseDate("03/05/2026 10:00:00");
  };

  ShellFixture() { Start(); }

  // Text that is not a date throws here, so a mistyped time fails the test instead of setting a
  // wrong one.
  void SetClock(std::string_view time) { _clock.Time = ParseDate(time).value(); }

  /// Begins a new run on the same saved game, with an empty pipeline.
  void Restart() {
    // Unsaved values are written out before the run ends, because the next one starts from the
    // same folder.
    Store().Commit();
    // The old run has to go first: `Start` builds the new one before its assignment would drop the
    // old, and the two would overlap.
    _run.reset();
    Start();
  }

  /// Adds systems to the pipeline and initialises them.
  template <class... Members>
  void AddSystems() {
    Feature& feature = _run->Pipeline.Add<Feature>();
    (feature.Add<Members>(_run->State), ...);
    feature.Initialize();
  }

  void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
      _run->Pipeline.Execute();
      _run->Pipeline.Cleanup();
      _run->Host.Update(kFrameSeconds);
      // A failed assertion leaves only this method; the test that called it goes on.
      ASSERT_EQ(Console::Instance().LastError(), "");
    }
  }

  // Fractions of a frame are cut off: 0.11 seconds are 6.6 frames and run as 6.
  void Wait(float seconds) { RunFrames(static_cast<int>(seconds / kFrameSeconds)); }

  void PauseAndResume() {
    // Each change gets a frame of its own, or the systems would not see the pause at all.
    App().isAppPaused(true);
    RunFrames();
    App().isAppPaused(false);
    RunFrames();
  }

  /// The names of the views that have been asked for and not closed.
  static std::vector<std::string> OpenViews(const Matcher<GameEntity>& kind) {
    std::vector<std::string> names;
    for (const GameEntity entity : Game().GetGroup(kind.NoneOf(GameMatcher::Destroyed())).GetEntities()) {
      names.push_back(entity.asset().Value);
    }
    return names;
  }

  static Contexts& State() { return Contexts::sharedInstance(); }
  static AppContext& App() { return State().app(); }
  static GameContext& Game() { return State().game(); }
  static Preferences& Store() { return Preferences::Instance(); }

  FixedClock _clock;
  // Read when a run starts, so a change needs a `Restart` to take effect.
  DeviceSettings _device{.Country = "US", .Language = "English"};

 private:
  struct OneRun {
    OneRun(const std::filesystem::path& data, const DeviceSettings& device)
        : Host({.DataFolder = data, .ScreenSize = {1080, 2340}}, std::make_unique<DesktopDevice>(device),
               {{"App", [](Object&) {}}, {"First", [](Object&) {}}, {"Second", [](Object&) {}}}) {}

    // Members are destroyed from the last to the first, so the pipeline goes before the engine,
    // and the contexts that its systems use go last.
    Contexts State;
    AudioSource AppSource;
    AudioSource GameSource;
    Engine Host;
    Feature Pipeline;
  };

  void Start() {
    _run = std::make_unique<OneRun>(_data.Path(), _device);
    ConfigContext& config = State().config();
    // The contexts receive pointers into `_config`, which belongs to the base class and so
    // outlives every run.
    config.SetGameConfig(&_config.Game);
    config.SetViewConfig(&_config.View);
    config.SetLevelConfig(&_config.Level);
    config.SetAudioConfig(&_config.Audio);
    config.SetSceneConfig(&_config.Scene);
    State().audio().SetAppAudioSource(&_run->AppSource);
    State().audio().SetGameAudioSource(&_run->GameSource);
    Game().isGameCanvas(true);
    Game().gameCanvasEntity().AddView(&Stage::Instance().Root().AddChild("Canvas").Add<EngineView>());
  }

  TemporaryFolder _data;
  TimeService _time{_clock};
  RandomServices _random{1, 2};
  // Declared last and so destroyed first, while the folder and the services are still there.
  std::unique_ptr<OneRun> _run;
};

}  // namespace tessaro
