#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/window/gl_surface.h"
#include "engine/window/kept_picture.h"
#include "engine/window/window_event.h"

namespace tessaro {

class Sprite;

/// The game's window on the display: it shows the stage and reports what the player and the system do.
class Window {
 public:
  /// Without a `size` it is portrait and fits the display. Throws `StartupError`.
  Window(const std::string& title, std::optional<Vec2Int> size);

  /// In pixels.
  Vec2Int Size() const { return _surface.Size(); }

  void SetIcon(const Sprite& sprite);

  /// What has happened since the last call. If nothing has, it waits for at most `patience`.
  std::span<const WindowEvent> TakeEvents(std::chrono::milliseconds patience = {});

  /// Brings the picture of the stage up to date and shows it at the display's next refresh, where the driver can wait
  /// for that.
  void Draw();
  /// The next picture is drawn whole, not only where it has changed.
  void DrawWholeNextTime() { _picture.Forget(); }

 private:
  GlSurface _surface;
  KeptPicture _picture{_surface.KeepsItsPicture() ? PictureStore::Window : PictureStore::OwnBuffer};
  std::vector<WindowEvent> _events;
};

}  // namespace tessaro
