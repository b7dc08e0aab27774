#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_list.h"

namespace tessaro {

/// Where a picture is kept from one frame to the next.
enum class PictureStore {
  OwnBuffer,  ///< A picture of its own, which is copied into the window whole.
  Window,     ///< The window's framebuffer, which must keep its contents from one frame to the next.
};

/// The framebuffer that a kept picture is drawn into, which keeps what was drawn until it is drawn over. It goes with
/// the context that is current when it is made.
class PictureTarget {
 public:
  PictureTarget(Vec2Int size, PictureStore store);
  PictureTarget(const PictureTarget&) = delete;
  PictureTarget& operator=(const PictureTarget&) = delete;
  ~PictureTarget();

  Vec2Int Size() const { return _size; }

  /// Makes it the target of drawing.
  void Bind() const;
  /// Copies the whole of an own buffer into the window's framebuffer.
  void Present() const;
  Bitmap Read() const;

 private:
  Vec2Int _size;
  /// The window's framebuffer is 0 and has no storage of ours.
  unsigned _storage = 0;
  unsigned _framebuffer = 0;
};

}  // namespace tessaro
