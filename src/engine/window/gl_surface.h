#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace tessaro {

/// SDL's video system, with one window whose OpenGL ES 3.0 context is current. There is one at a time.
class GlSurface {
 public:
  enum class Target { Display, Offscreen };

  /// Without a `size` it is portrait and fits the display. Throws `StartupError`.
  GlSurface(Target target, const std::string& title, std::optional<Vec2Int> size);

  SDL_Window* Handle() const { return _window.get(); }

  /// In pixels, of which a high-density display has several to each of the window's points.
  Vec2Int Size() const;

  /// Whether the window's framebuffer holds its last picture after a swap, so that only what changed need be copied.
  bool KeepsItsPicture() const { return _keepsItsPicture; }

 private:
  struct VideoSystem {
    explicit VideoSystem(Target target);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  bool TryOpen(const std::string& title, Vec2Int size);

  std::optional<VideoSystem> _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  bool _keepsItsPicture = false;
};

}  // namespace tessaro
