#include "engine/window/photographer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/graphics/offscreen_target.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/screen.h"
#include "engine/window/gl_surface.h"
#include "engine/window/stage_painter.h"

namespace tessaro {

struct Photographer::Studio {
  explicit Studio(Vec2Int size) : Target(size, GlSurface::kSamples) {}

  // The surface only provides a context: without a display it is not multisampled.
  GlSurface Surface{GlSurface::Target::Offscreen, "", Vec2Int(1)};
  OffscreenTarget Target;
  Renderer Gpu;
  StagePainter Painting;
};

Photographer::Photographer() = default;
Photographer::~Photographer() = default;

Bitmap Photographer::TakePicture() {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driversLeak;
#endif
  const Vec2Int size = Screen::Instance().Size();
  if (_studio && _studio->Target.Size() != size) _studio.reset();
  if (!_studio) _studio = std::make_unique<Studio>(size);
  _studio->Gpu.Draw(_studio->Painting.Paint(), _studio->Painting.GetAtlas());
  return _studio->Target.Read();
}

}  // namespace tessaro
