#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

namespace tessaro {

/// Takes pictures of the stage without a display, exactly as a window would show it. It makes no GL context until the
/// first is asked for, and must not outlive the sprites and fonts that it has shown.
class Photographer {
 public:
  Photographer();
  ~Photographer();

  /// Throws `StartupError` when the machine has no OpenGL ES.
  Bitmap TakePicture();

 private:
  struct Studio;

  std::unique_ptr<Studio> _studio;
};

}  // namespace tessaro
