#include "engine/window/gl_surface.h"

#include <algorithm>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/startup_error.h"

namespace tessaro {
namespace {

constexpr Vec2Int kAspect(9, 16);
constexpr Vec2Int kFallbackSize(540, 960);
constexpr float kShareOfDisplay = 0.9F;

Vec2Int SizeForDisplay() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kFallbackSize;
  const Vec2Int steps = Vec2(room.w, room.h) * kShareOfDisplay / Vec2(kAspect);
  return kAspect * std::max(std::min(steps.x, steps.y), 1);
}

/// SDL falls back on drivers that show nothing, which is no use to a player who did not ask for one.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

GlSurface::VideoSystem::VideoSystem(Target target) {
  const bool isOffscreen = target == Target::Offscreen;
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // With its handlers, SDL turns SIGINT and SIGTERM into requests to quit, which only a window's loop would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Without this folder Wayland cannot work, and trying it would print a complaint of its own.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif

  const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const bool isUsable = isStarted && !FellBackToNoDisplay();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (isUsable) return;
  if (!isStarted) throw StartupError(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw StartupError("There is no display to open a window on");
}

GlSurface::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(Target target, const std::string& title, std::optional<Vec2Int> size)
    : _video(std::in_place, target), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  if (!size) size = SizeForDisplay();
  // Only EGL can be asked to keep the window's picture from one frame to the next. GLX is the fallback, and SDL keeps
  // to EGL once it has tried it, until its video system starts again.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  bool isOpen = TryOpen(title, *size);
  SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
  if (!isOpen) {
    _video.reset();
    _video.emplace(target);
    isOpen = TryOpen(title, *size);
  }
  if (!isOpen) throw StartupError(fmt::format("Cannot open a window with OpenGL ES 3.0 ({})", SDL_GetError()));
  const EGLDisplay display = eglGetCurrentDisplay();
  _keepsItsPicture = display != EGL_NO_DISPLAY && eglSurfaceAttrib(display, eglGetCurrentSurface(EGL_DRAW),
                                                                   EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

bool GlSurface::TryOpen(const std::string& title, Vec2Int size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) _window.reset();
  return _context != nullptr;
}

Vec2Int GlSurface::Size() const {
  Vec2Int size(0);
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace tessaro
