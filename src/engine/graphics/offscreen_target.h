#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_list.h"

namespace tessaro {

/// Where the pixels of a multisampled picture go once they are resolved.
enum class ResolvedPicture {
  OwnCopy,  ///< A picture of its own, which can be copied into the window.
  Window,   ///< Straight into the window's framebuffer, which must keep its contents from one frame to the next.
};

/// A multisampled picture on the GPU, which takes the drawing of the current context, and its resolved pixels. Both
/// keep what was drawn until it is drawn over. It goes with the context that is current when it is made.
class OffscreenTarget {
 public:
  OffscreenTarget(Vec2Int size, int samples, ResolvedPicture resolved);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  Vec2Int Size() const { return _size; }

  /// Makes it the target of drawing.
  void Bind() const;
  /// Brings an area of the resolved picture up to date.
  void Resolve(const PixelRect& area) const;
  /// Copies the whole of an own copy into the window's framebuffer.
  void Present() const;
  Bitmap Read() const;

 private:
  struct Buffer {
    unsigned Storage = 0;
    unsigned Framebuffer = 0;
  };

  static Buffer MakeBuffer(Vec2Int size, int samples, unsigned format);

  Vec2Int _size;
  Buffer _multisampled;
  /// The window's framebuffer is 0 and has no storage of ours.
  Buffer _resolved;
};

}  // namespace tessaro
