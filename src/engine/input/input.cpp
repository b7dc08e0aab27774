/*
 * Holds the player's events until a frame begins, then plays them in order to the pointer and the
 * list of pressed keys. Keys and wheel notches last until EndFrame, so the game has to read them
 * between the two calls.
 */
#include "engine/input/input.h"

namespace tessaro {

void Input::BeginFrame(float seconds) {
  _pointer.PassTime(seconds);
  auto next = _queue.begin();
  while (next != _queue.end()) {
    const InputEvent& event = *next++;
    Deliver(event);
    // A key press ends the delivery too. Of a queued press, release and key press, the first two
    // arrive in this frame and the key in the next.
    if (event.Kind == InputEvent::Type::PointerUp || event.Kind == InputEvent::Type::KeyDown) break;
  }
  _queue.erase(_queue.begin(), next);
}

void Input::EndFrame() {
  _pressedKeys.clear();
  _wheelNotches = 0;
}

void Input::Cancel() {
  _queue.clear();
  _pointer.Cancel();
}

void Input::Deliver(const InputEvent& event) {
  switch (event.Kind) {
    case InputEvent::Type::PointerDown:
      return _pointer.Press(event.Position);
    case InputEvent::Type::PointerMove:
      return _pointer.Move(event.Position);
    case InputEvent::Type::PointerUp:
      return _pointer.Release(event.Position);
    case InputEvent::Type::Wheel:
      _wheelNotches += event.WheelNotches;
      return _pointer.Scroll(event.Position, event.WheelNotches);
    case InputEvent::Type::KeyDown:
      return _pressedKeys.push_back(event.PressedKey);
  }
}

}  // namespace tessaro
