#pragma once

#include <optional>

#include "engine/graphics/damage.h"
#include "engine/graphics/draw_plan.h"
#include "engine/graphics/picture_target.h"
#include "engine/graphics/renderer.h"
#include "engine/window/stage_painter.h"

namespace tessaro {

/// The picture of the stage on the GPU. It is kept from frame to frame, and brought up to date by drawing again only
/// what has changed. It goes with the context that is current when it is made, and must not outlive the sprites and
/// fonts that it has shown.
class KeptPicture {
 public:
  explicit KeptPicture(PictureStore store) : _store(store) {}

  /// Paints the stage, and draws where it differs from the picture.
  void Update();
  /// The next update draws the whole picture.
  void Forget() { _damage.Forget(); }

  /// Copies the picture into the window's framebuffer, unless it is kept there. Only after an update.
  void Present() const { _target->Present(); }
  /// Only after an update.
  Bitmap Read() const { return _target->Read(); }

 private:
  PictureStore _store;
  StagePainter _painter;
  Damage _damage;
  DrawPlan _plan;
  Renderer _gpu;
  std::optional<PictureTarget> _target;
};

}  // namespace tessaro
