#include "boot/launch/window_loop.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/time/time_provider.h"
#include "boot/launch/game_run.h"
#include "engine/graphics/sprite.h"
#include "engine/window/window.h"

namespace tessaro {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall, animations go on from where they were instead of jumping.
constexpr Seconds kLongestFrame = 100ms;
constexpr std::chrono::milliseconds kPatienceWhilePaused = 500ms;

/// Returns false when the player quits.
bool HandleEvents(Window& window, Engine& engine) {
  for (const WindowEvent& event : window.TakeEvents(engine.IsPaused() ? kPatienceWhilePaused : 0ms)) {
    switch (event.Kind) {
      case WindowEvent::Type::Input:
        Input::Instance().Queue(event.Input);
        break;
      case WindowEvent::Type::Exposed:
        window.DrawWholeNextTime();
        Stage::Instance().Invalidate();
        break;
      case WindowEvent::Type::Resized:
        Screen::Instance().Resize(window.Size());
        break;
      case WindowEvent::Type::Minimized:
      case WindowEvent::Type::Restored:
        engine.SetPaused(event.Kind == WindowEvent::Type::Minimized);
        break;
      case WindowEvent::Type::Quit:
        return false;
    }
  }
  return true;
}

}  // namespace

int RunInWindow(const LaunchOptions& options) {
  // In this order, so that bad assets open no window and a missing display leaves the saved game alone.
  const GameContent content(options.AssetsFolder);
  Window window(options.Device.ProductName, options.Size);
  if (const auto* icon = Assets::Load<Sprite>("logo")) window.SetIcon(*icon);
  EngineTimeProvider time;
  GameRun run(content, options,
              {.ScreenSize = window.Size(),
               .Audio = AudioMode::Speakers,
               .Callbacks = CallbackMode::Threaded,
               .Time = time,
               .Seed = std::random_device()()});

  const auto draw = [&] { window.Draw(); };
  Clock::time_point lastFrame = Clock::now();
  while (HandleEvents(window, run.GetEngine())) {
    if (run.GetEngine().IsPaused()) continue;
    const Clock::time_point now = Clock::now();
    run.RunFrame(std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestFrame).count(), draw);
    // A little short of a frame, so that a display which paces the drawing is never missed.
    std::this_thread::sleep_until(now + 970'000us / FrameTime::Instance().TargetFrameRate());
  }
  return EXIT_SUCCESS;
}

}  // namespace tessaro
