#pragma once

#include <memory>
#include <stdexcept>

#include "boot/launch/launch_options.h"
#include "driver/snapshot.h"
#include "driver/stepped_clock.h"
#include "engine/input/input_event.h"
#include "engine/window/photographer.h"
#include "entity_model/game/fold_direction.h"

namespace tessaro {

class GameRun;
struct GameContent;

struct DriverOptions {
  LaunchOptions Launch;
  DateTime Time = *ParseIsoTime("2026-03-05T10:00:00Z");
  unsigned Seed = 1;
};

/// A command that cannot be carried out. The game is as it was.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs the real game without a window on a stepped clock, and touches it only as a player would. Points are pixels
/// from the top left. Each gesture runs the few frames that it takes.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Throws `StartupError`. No frame has run yet.
  explicit Driver(const DriverOptions& options);
  virtual ~Driver();

  /// In the background only the clock moves.
  void RunFrames(int count);
  void Wait(double seconds);

  void Tap(Vec2 point);
  void Tap(std::string_view buttonName);
  void Drag(Vec2 from, Vec2 to);
  void Swipe(Cell cell, FoldDirection direction);
  void PressKey(Key key);
  void PressOption(std::string_view name);
  /// For gestures of one's own. Runs no frame.
  void MovePointer(InputEvent::Type kind, Vec2 point);

  void Pause();
  void Resume();
  void MoveClock(double seconds);

  void SaveShot(const std::filesystem::path& file);
  Snapshot State() const;
  Vec2 CellOnScreen(Cell cell) const;

  /// What callbacks have thrown so far.
  int ErrorCount() const;
  std::string LastError() const;

 protected:
  /// For the benchmarks, which time frames and draw them.
  virtual void RunFrame(GameRun& run) { RunFrameAndDraw(run, nullptr); }
  static void RunFrameAndDraw(GameRun& run, const std::function<void()>& draw);
  /// What takes the shots.
  Photographer& GetPhotographer() { return _photographer; }

 private:
  void Queue(const InputEvent& event);

  SteppedClock _clock;
  std::vector<std::string> _urls;
  std::vector<int> _vibrations;
  std::unique_ptr<GameContent> _content;
  Photographer _photographer;
  std::unique_ptr<GameRun> _run;
};

}  // namespace tessaro
