/*
 * Draws the stage into a kept picture on an offscreen surface and reads it back as a bitmap. All
 * drawing and reading goes through `InStudio`, which builds the surface and the picture on first
 * use.
 */
#include "engine/window/photographer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/window/gl_surface.h"
#include "engine/window/kept_picture.h"

namespace tessaro {

struct Photographer::Studio {
  // The surface only provides a context.
  GlSurface Surface{GlSurface::Target::Offscreen, "", Vec2Int(1)};
  // Declared after the surface, so that it is made when the context is there and destroyed before
  // the context goes.
  KeptPicture Picture{PictureStore::OwnBuffer};
};

Photographer::Photographer() = default;
Photographer::~Photographer() = default;

template <class Work>
auto Photographer::InStudio(const Work& work) {
#ifdef __SANITIZE_ADDRESS__
  // Leaves what is allocated in this scope out of the leak report.
  const __lsan::ScopedDisabler driversLeak;
#endif
  if (!_studio) _studio = std::make_unique<Studio>();
  return work(_studio->Picture);
}

void Photographer::Draw() {
  InStudio([](KeptPicture& picture) { picture.Update(); });
}

Bitmap Photographer::Read() {
  // A picture can be read only once it has been drawn.
  if (!_studio) Draw();
  return InStudio([](const KeptPicture& picture) { return picture.Read(); });
}

Bitmap Photographer::TakePicture() {
  Draw();
  return Read();
}

Bitmap Photographer::TakeWholePicture() {
  InStudio([](KeptPicture& picture) { picture.Forget(); });
  return TakePicture();
}

}  // namespace tessaro
