#pragma once

#include "app/random/random_service.h"
#include "driver/driver.h"

namespace tessaro {

/// A player with no patience and no plan. The same seed does the same things.
class Monkey {
 public:
  Monkey(Driver& game, int seed) : _game(game), _random(seed) {}

  /// One gesture, key, interruption or wait, chosen with no regard for whether it makes sense now.
  void Act();

 private:
  void TapButton();
  void TapAnywhere();
  void DragAnywhere();
  void HoldAndMeddle();
  void SwipeShape();
  void SolveBoard();
  void PressBack();
  void LeaveAndReturn();
  void JumpClock();
  void Wait();

  Vec2 AnyPoint();
  Vec2 AnyButton();

  Driver& _game;
  RandomService _random;
};

}  // namespace tessaro
