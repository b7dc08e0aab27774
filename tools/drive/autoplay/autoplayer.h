#pragma once

#include <functional>

#include "driver/driver.h"

namespace tessaro {

/// A player who gets on with the game from wherever it stands, by taps and swipes alone: it solves boards, takes the
/// money, watches no video by choice and closes whatever else is in the way.
class Autoplayer {
 public:
  using Goal = std::function<bool(const Snapshot&)>;

  explicit Autoplayer(Driver& game) : _game(game) {}

  /// Throws a `CommandError` that describes the screen when it is stuck.
  void PlayUntil(const Goal& isReached);

  /// Whether the next swipe would fold something.
  static bool IsOnPlayableBoard(const Snapshot& state);

 private:
  void Step(const Snapshot& state);
  void ChooseLevel(const Snapshot& state);
  void TapInList(const Snapshot& state, std::string_view prefix, int number);
  void PlayBoard(const Snapshot& state);

  Driver& _game;
};

}  // namespace tessaro
