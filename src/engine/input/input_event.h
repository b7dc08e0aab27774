#pragma once

#include "engine/core/math.h"

namespace tessaro {

/// Escape is also a phone's back key.
enum class Key { Escape, Left, Right, F1 };

/// Something the player did. Mouse and touch are one pointer.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown };

  Type Kind = Type::PointerMove;
  /// Of the pointer, in screen pixels from the bottom left.
  Vec2 Position{0};
  /// Positive away from the player.
  float WheelNotches = 0;
  Key PressedKey = Key::Escape;
};

}  // namespace tessaro
