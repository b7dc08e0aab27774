#include "engine/window/photographer.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/screen.h"
#include "engine/window/gl_surface.h"
#include "engine/window/stage_painter.h"

namespace tessaro {

struct Photographer::Studio {
  explicit Studio(Vec2Int size) : Surface(GlSurface::Target::Offscreen, "", size) {}

  GlSurface Surface;
  Renderer Gpu;
  StagePainter Painting;
};

Photographer::Photographer() = default;
Photographer::~Photographer() = default;

Bitmap Photographer::TakePicture() {
  const Vec2Int size = Screen::Instance().Size();
  if (_studio && _studio->Surface.Size() != size) _studio.reset();
  if (!_studio) _studio = std::make_unique<Studio>(size);
  _studio->Gpu.Draw(_studio->Painting.Paint(), _studio->Painting.GetAtlas());
  return _studio->Gpu.ReadPicture();
}

}  // namespace tessaro
