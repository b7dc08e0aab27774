/*
 * Plays by weighted random choice, one gesture, key press, pause, clock jump or wait at a time.
 * Choices and points are drawn from one seeded generator, so the number and order of draws decide
 * what follows. Adding or moving a draw alters the rest of the run for a given seed.
 */
#include "autoplay/monkey.h"

#include "autoplay/solution.h"
#include "engine/scene/screen.h"

namespace tessaro {

namespace {

constexpr float kDay = 24 * 3600;

}  // namespace

void Monkey::Act() {
  // Weighted so that it gets somewhere: levels are won, rewards claimed and pages opened.
  constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
      {34, &Monkey::TapButton},  {6, &Monkey::TapAnywhere}, {7, &Monkey::DragAnywhere}, {4, &Monkey::HoldAndMeddle},
      {10, &Monkey::SwipeShape}, {8, &Monkey::SolveBoard},  {6, &Monkey::PressBack},    {2, &Monkey::LeaveAndReturn},
      {1, &Monkey::JumpClock},   {22, &Monkey::Wait}};
  int roll = _random.Int(100);
  for (const auto& [weight, habit] : kHabits) {
    // The weights add up to 100, so some habit is always picked. A roll of 38 leaves 4 after the
    // first weight and -2 after the second, which picks TapAnywhere.
    if ((roll -= weight) < 0) return (this->*habit)();
  }
}

void Monkey::TapButton() {
  const Vec2 point = AnyButton();
  // Without the driver's rest after a gesture, and sometimes twice.
  for (int taps = _random.Bool(0.15F) ? 2 : 1; taps > 0; --taps) {
    _game.MovePointer(InputEvent::Type::PointerDown, point);
    _game.MovePointer(InputEvent::Type::PointerUp, point);
    _game.RunFrames(1);
  }
}

void Monkey::TapAnywhere() { _game.Tap(AnyPoint()); }

void Monkey::DragAnywhere() {
  // Drawn in its own statement because the order in which arguments are evaluated is not fixed,
  // and the same seed must give the same drag.
  const Vec2 from = AnyPoint();
  _game.Drag(from, AnyPoint());
}

void Monkey::HoldAndMeddle() {
  // Half the time the hold starts on a button, otherwise in the leftmost tenth of the screen.
  Vec2 point = _random.Bool(0.5F) ? AnyButton() : AnyPoint() * Vec2(0.1F, 1);
  _game.MovePointer(InputEvent::Type::PointerDown, point);
  for (int steps = _random.Int(4); steps >= 0; --steps) {
    // Updates point as well, so that the release happens where the pointer last was.
    if (_random.Bool(0.5F)) _game.MovePointer(InputEvent::Type::PointerMove, point = AnyPoint());
    _game.RunFrames(1);
    _random.Bool(0.3F) ? PressBack() : Wait();
  }
  _game.MovePointer(InputEvent::Type::PointerUp, point);
  _game.RunFrames(1);
}

void Monkey::SwipeShape() {
  const std::vector<CellSet> shapes = _game.State().Shapes;
  if (shapes.empty()) return Wait();
  const Cell cell = *_random.Element(shapes).begin();
  _game.Swipe(cell, kFoldDirections[_random.Int(kFoldDirections.size())]);
}

void Monkey::SolveBoard() {
  const Snapshot state = _game.State();
  if (!state.Screens.empty() || !state.Popups.empty() || state.Shapes.empty()) return TapButton();
  // Without a solution the list is empty and nothing is swiped.
  for (const SolverMove& move : SolveCurrentBoard(state).value_or(Solution())) _game.Swipe(move.From, move.Direction);
}

void Monkey::PressBack() { _game.PressKey(Key::Escape); }

void Monkey::LeaveAndReturn() {
  _game.Pause();
  if (_random.Bool(0.5F)) JumpClock();
  _game.Resume();
}

void Monkey::JumpClock() { _game.MoveClock(_random.Float(-kDay, 2 * kDay)); }

void Monkey::Wait() { _game.RunFrames(_random.Int(1, _random.Bool(0.3F) ? 90 : 20)); }

Vec2 Monkey::AnyPoint() {
  const float x = _random.Float();
  return Vec2(x, _random.Float()) * Vec2(Screen::Instance().Size());
}

Vec2 Monkey::AnyButton() {
  const std::vector<VisibleButton> buttons = _game.State().Buttons;
  return buttons.empty() ? AnyPoint() : Vec2(_random.Element(buttons).Center);
}

}  // namespace tessaro
