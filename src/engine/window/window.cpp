/*
 * Joins the SDL window to the kept picture: `Draw` updates, presents and swaps, while `TakeEvents`
 * empties SDL's queue into the game's own events.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/graphics/sdl_surface.h"
#include "engine/graphics/sprite.h"

namespace tessaro {
namespace {

constexpr int kIconSide = 128;
constexpr Vec2Int kMinSize(180, 320);

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2Int> size)
    : _surface(GlSurface::Target::Display, title, size) {
  SDL_SetWindowMinimumSize(_surface.Handle(), kMinSize.x, kMinSize.y);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

void Window::SetIcon(const Sprite& sprite) {
  if (const SdlSurface icon = ToSurface(sprite.Rasterize(Vec2Int(kIconSide)))) {
    SDL_SetWindowIcon(_surface.Handle(), icon.get());
  }
}

std::span<const WindowEvent> Window::TakeEvents(std::chrono::milliseconds patience) {
  // The span from the last call points into this vector, so it must not be used after this.
  _events.clear();
  SDL_Event event;
  // Only the first event is waited for; the rest are polled until the queue is empty. An event
  // that translates to nothing ends the wait too, so the result can be empty before `patience` is
  // over.
  for (int found = SDL_WaitEventTimeout(&event, patience.count()); found != 0; found = SDL_PollEvent(&event)) {
    Vec2Int points(0);
    SDL_GetWindowSize(_surface.Handle(), &points.x, &points.y);
    if (const auto translated = WindowEvent::From(event, points, Size())) _events.push_back(*translated);
  }
  return _events;
}

void Window::Draw() {
  _picture.Update();
  _picture.Present();
  SDL_GL_SwapWindow(_surface.Handle());
}

}  // namespace tessaro
