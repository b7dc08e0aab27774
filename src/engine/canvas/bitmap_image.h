#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/bitmap.h"

namespace tessaro {

/// Shows an opaque bitmap that changes often, such as the frames of a video, stretched over the rectangle.
class BitmapImage : public Graphic {
 public:
  const Bitmap& GetBitmap() const { return _bitmap; }

  /// The bitmap, to be assigned or drawn into before the frame ends. An empty one shows nothing.
  Bitmap& EditBitmap() {
    Invalidate();
    return _bitmap;
  }

  void SetCornerRadius(float radius) { SetAndInvalidate(_cornerRadius, radius); }

  void Paint(Painter& painter, const CanvasPlacement& placement) override;

 private:
  Bitmap _bitmap;
  float _cornerRadius = 0;
};

}  // namespace tessaro
