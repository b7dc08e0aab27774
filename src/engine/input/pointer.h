#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/object.h"

namespace tessaro {

/// Turns the pointer's presses, moves and releases into calls of the handlers under it.
class Pointer {
 public:
  Vec2 Position() const { return _position; }

  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// Ends a press without a click.
  void Cancel();
  void Scroll(Vec2 position, float notches);

  void PassTime(float seconds) { _secondsAtRest += seconds; }

 private:
  void BeginDragIfFarEnough();
  void NoticeLeaving();
  bool IsOverPressed() const;
  void EndPress();

  Vec2 _position{0};
  Vec2 _pressPosition{0};
  Vec2 _lastMovement{0};
  float _secondsAtRest = 0;
  Ref<Object> _pressed;
  Ref<Object> _dragged;
  bool _isDragging = false;
  bool _isOverPressed = false;
};

}  // namespace tessaro
