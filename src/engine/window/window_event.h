#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace tessaro {

/// Something that happened to the window.
struct WindowEvent {
  enum class Type {
    Input,
    Exposed,  ///< The picture must be drawn again.
    Resized,
    Minimized,
    Restored,  ///< Also sent when it was not minimised, such as after being maximised.
    Quit,      ///< The window was closed, or the process got SIGINT or SIGTERM.
  };

  Type Kind = Type::Input;
  InputEvent Input;

  /// Nothing for an event that the game has no use for. `points` and `pixels` are the window's two sizes.
  static std::optional<WindowEvent> From(const SDL_Event& event, Vec2Int points, Vec2Int pixels);
};

}  // namespace tessaro
