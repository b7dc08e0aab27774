/*
 * Translates SDL events into the game's own, and gives an empty optional for those it does not
 * handle. `From` chooses by the type of event and leaves keys and window changes to the two
 * helpers. Pointer positions go from SDL's points, counted from the top, to pixels counted from
 * the bottom.
 */
#include "engine/window/window_event.h"

#include <SDL_events.h>

namespace tessaro {
namespace {

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& event) {
  const auto pressed = [](Key key) {
    return WindowEvent{.Input = {.Kind = InputEvent::Type::KeyDown, .PressedKey = key}};
  };
  // SDL sends further key-down events while a key is held; only the first one passes.
  if (event.repeat != 0) return std::nullopt;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // The back button of Android arrives as this key, and so acts as Escape.
    case SDLK_AC_BACK:
      return pressed(Key::Escape);
    case SDLK_LEFT:
      return pressed(Key::Left);
    case SDLK_RIGHT:
      return pressed(Key::Right);
    case SDLK_F1:
      return pressed(Key::F1);
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      return WindowEvent{WindowEvent::Type::Exposed};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{WindowEvent::Type::Resized};
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{WindowEvent::Type::Minimized};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent{WindowEvent::Type::Restored};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<WindowEvent> WindowEvent::From(const SDL_Event& event, Vec2Int points, Vec2Int pixels) {
  // SDL reports the first finger on a touch screen as the mouse.
  const auto pointer = [&](InputEvent::Type kind, int x, int y, float notches = 0) {
    // The half aims at the middle of the point. With 400 by 800 points and 800 by 1600 pixels,
    // (10, 20) becomes (10.5, 779.5) and then (21, 1559). `glm::max` avoids a division by zero
    // when the window has no width or height.
    const Vec2 position = Vec2(x + 0.5F, points.y - y - 0.5F) * Vec2(pixels) / Vec2(glm::max(points, 1));
    return WindowEvent{.Input = {.Kind = kind, .Position = position, .WheelNotches = notches}};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                     event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return pointer(InputEvent::Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      // `preciseY` keeps the fractions of a notch that smooth wheels and touchpads report.
      return pointer(InputEvent::Type::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return WindowEvent{Type::Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace tessaro
