/*
 * Builds a game run on a stepped clock and turns a player's actions into queued input events
 * followed by a fixed number of frames. Gestures take pixels from the top left, flip them to the
 * engine's and run their own frames, since no time passes in the game between calls. Links and
 * vibrations reach the driver through device callbacks and are added to the snapshots it returns.
 * While the engine is paused, input is dropped and frames only move the clock.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "boot/debug/debug_options.h"
#include "boot/launch/game_run.h"
#include "engine/scene/camera.h"
#include "puzzle/board/board_space.h"

namespace tessaro {

namespace {

constexpr Vec2Int kDefaultSize(540, 960);
// Rounded up to a whole tick, so sixty frames never move the clock by less than a second.
constexpr TimeSpan kFrame = std::chrono::ceil<TimeSpan>(std::chrono::duration<int, std::ratio<1, 60>>(1));
constexpr int kDragFrames = 4;
// Long enough for the game to judge a move: folded, then complete, then failed.
constexpr int kFramesAfterGesture = 3;
// On the default height of 960 pixels a vertical or horizontal swipe covers 76.8 pixels.
constexpr float kSwipeShareOfHeight = 0.08F;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _clock(options.Time), _content(std::make_unique<GameContent>(options.Launch.AssetsFolder)) {
  LaunchOptions launch = options.Launch;
  // The same options give the same run on any machine, so the locale has no say.
  if (!launch.Device.Country) launch.Device.Country = "US";
  if (!launch.Device.Language) launch.Device.Language = "English";
  // These callbacks keep `this`, so the driver must stay at one address for as long as the run may
  // call them.
  launch.Device.OpenUrl = [this](const std::string& url) { _urls.push_back(url); };
  launch.Device.Vibrate = [this](std::int64_t milliseconds) { _vibrations.push_back(static_cast<int>(milliseconds)); };
  _run = std::make_unique<GameRun>(*_content, launch,
                                   RunHost{.ScreenSize = launch.Size.value_or(kDefaultSize),
                                           .Audio = AudioMode::None,
                                           .Callbacks = CallbackMode::Stepped,
                                           .Time = _clock,
                                           .Seed = options.Seed});
}

Driver::~Driver() = default;

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the pause check, so time passes in the background too, and a frame
    // already sees its own new time.
    _clock.Move(kFrame);
    if (!_run->GetEngine().IsPaused()) RunFrame(*_run);
  }
}

void Driver::RunFrameAndDraw(GameRun& run, const std::function<void()>& draw) {
  run.RunFrame(1.0F / kFramesPerSecond, draw);
}

// Rounds to the nearest frame: 0.5 seconds gives 30 frames, and anything under 1/120 of a second
// gives none.
void Driver::Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void Driver::Tap(Vec2 point) {
  MovePointer(InputEvent::Type::PointerDown, point);
  RunFrames(1);
  MovePointer(InputEvent::Type::PointerUp, point);
  RunFrames(kFramesAfterGesture);
}

void Driver::Tap(std::string_view buttonName) {
  const Snapshot state = State();
  // `button` points into `state`, so the snapshot has to outlive the tap. When several buttons
  // share the name, the first in the list is taken.
  const VisibleButton* button = state.FindButton(buttonName);
  if (button == nullptr) throw CommandError(fmt::format("There is no button {} to tap", buttonName));
  Tap(button->Center);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  MovePointer(InputEvent::Type::PointerDown, from);
  for (int step = 1; step <= kDragFrames; ++step) {
    // With four steps a drag from 0 to 100 visits 25, 50, 75 and 100, one frame each, so the
    // pointer has reached its goal before it is released.
    MovePointer(InputEvent::Type::PointerMove, glm::mix(from, to, static_cast<float>(step) / kDragFrames));
    RunFrames(1);
  }
  MovePointer(InputEvent::Type::PointerUp, to);
  RunFrames(kFramesAfterGesture);
}

void Driver::Swipe(Cell cell, FoldDirection direction) {
  if (!Contexts::sharedInstance().game().hasLevelShape()) throw CommandError("There is no board to swipe on");
  Vec2 way(0);
  way[AxisOf(direction)] = kSwipeShareOfHeight * static_cast<float>(SignOf(direction) * Screen::Instance().Size().y);
  const Vec2 start = CellOnScreen(cell);
  // The sign of y is turned because directions count upwards here while the driver's pixels count
  // downwards.
  Drag(start, start + Vec2(way.x, -way.y));
}

void Driver::PressKey(Key key) {
  Queue({.Kind = InputEvent::Type::KeyDown, .PressedKey = key});
  RunFrames(kFramesAfterGesture);
}

void Driver::PressOption(std::string_view name) {
  if (!Device::Instance().IsDevelopmentBuild()) throw CommandError("The debug options need --development");
  const auto option = std::ranges::find(DebugOptions(), name, &DebugOption::Name);
  // The name is looked up before any frame runs, so an unknown one leaves the game untouched.
  if (option == DebugOptions().end()) throw CommandError(fmt::format("There is no option {}", name));
  RunFrames(1);  // Nothing can be pressed before the first frame.
  Console::Guard([&] { option->Press(); });
  RunFrames(kFramesAfterGesture);
}

void Driver::MovePointer(InputEvent::Type kind, Vec2 point) { Queue({kind, FlipY(point)}); }

void Driver::Queue(const InputEvent& event) {
  if (!_run->GetEngine().IsPaused()) Input::Instance().Queue(event);
}

void Driver::Pause() { _run->GetEngine().SetPaused(true); }

void Driver::Resume() {
  _run->GetEngine().SetPaused(false);
  RunFrames(1);
}

void Driver::MoveClock(double seconds) {
  _clock.Move(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));
}

void Driver::SaveShot(const std::filesystem::path& file) {
  Canvases::Instance().LayOut();
  if (!_photographer.TakePicture().SavePng(file)) throw CommandError(fmt::format("Cannot write {}", file.string()));
}

Snapshot Driver::State() const {
  Snapshot snapshot = TakeSnapshot();
  snapshot.Urls = _urls;
  snapshot.Vibrations = _vibrations;
  return snapshot;
}

Vec2 Driver::CellOnScreen(Cell cell) const { return FlipY(Camera::Main()->WorldToScreen(OnBoard(cell))); }

int Driver::ErrorCount() const { return Console::Instance().ErrorCount(); }

std::string Driver::LastError() const { return Console::Instance().LastError(); }

}  // namespace tessaro
