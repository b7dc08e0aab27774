#pragma once

#include <vector>

#include "engine/core/run_instance.h"
#include "engine/input/input_event.h"
#include "engine/input/pointer.h"

namespace tessaro {

/// Takes the player's events and delivers them at the start of a frame.
class Input : public RunInstance<Input> {
 public:
  void Queue(const InputEvent& event) { _queue.push_back(event); }

  /// Delivers the queued events up to the first release, so that the game answers one gesture before it gets the next.
  void BeginFrame(float seconds);
  void EndFrame();
  /// Drops whatever the player was doing, as when the game goes to the background.
  void Cancel();

  /// Whether the key went down in this frame. Only the first to ask is told.
  bool TakeKeyPress(Key key) { return std::erase(_pressedKeys, key) > 0; }
  /// How far the wheel turned in this frame; positive is away from the player.
  float WheelNotches() const { return _wheelNotches; }
  Vec2 PointerPosition() const { return _pointer.Position(); }

 private:
  void Deliver(const InputEvent& event);

  Pointer _pointer;
  std::vector<InputEvent> _queue;
  std::vector<Key> _pressedKeys;
  float _wheelNotches = 0;
};

}  // namespace tessaro
