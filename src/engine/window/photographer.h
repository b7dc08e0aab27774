#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

namespace tessaro {

/// Takes pictures of the stage without a display, exactly as a window would show them: the picture is kept, and each
/// one draws only what has changed since the last. It makes no GL context until the first is asked for, and must not
/// outlive the sprites and fonts that it has shown. These throw `StartupError` when the machine has no OpenGL ES.
class Photographer {
 public:
  Photographer();
  ~Photographer();

  /// Brings the picture up to date, as a window draws.
  void Draw();
  /// The picture as it was last drawn, or as it is if it never was.
  Bitmap Read();
  /// Draws and reads.
  Bitmap TakePicture();
  /// Draws the whole picture afresh, not only where it has changed, and reads it.
  Bitmap TakeWholePicture();

 private:
  struct Studio;

  template <class Work>
  auto InStudio(const Work& work);

  std::unique_ptr<Studio> _studio;
};

}  // namespace tessaro
