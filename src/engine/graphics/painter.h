#pragma once

#include <optional>
#include <span>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"

namespace tessaro {

/// Takes a point (x, y, 1) of a flat thing to a `Vertex::Position`.
using PlaneToScreen = glm::mat3;

/// Collects what a frame shows into a draw list, later things over earlier ones. Allocates nothing once it is warm.
class Painter {
 public:
  /// Paints a frame by calling `paint`, more than once if the atlas fills up on the way.
  template <class Callback>
  void PaintFrame(Vec2Int size, Color background, Callback&& paint) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
      if (_atlas.HasOverflowed()) _atlas.MakeRoom(attempt <= 1);
      Begin(size, background);
      paint();
      End();
      if (!_atlas.HasOverflowed()) return;
    }
  }

  const DrawList& Frame() const { return _frame; }
  Atlas& GetAtlas() { return _atlas; }

  void SetView(const glm::mat4x3& worldToScreen) { _frame.View = worldToScreen; }

  /// What follows is painted by `source`, until the next call.
  void BeginItem(const void* source);
  /// Confines what follows to a rectangle of screen pixels.
  void SetClip(std::optional<Rect> clip) { _clip = clip; }

  /// False if a rectangle surely lies outside the screen or the clip.
  bool MayShow(const PlaneToScreen& plane, const Rect& rect) const;

  /// Stretches texels of the atlas over a rectangle.
  void DrawRect(const PlaneToScreen& plane, const Rect& rect, const Rect& texels, Color tint);
  /// Stretches a picture of the atlas over a rectangle.
  void DrawRect(const PlaneToScreen& plane, const Rect& rect, const AtlasPicture& picture, Color tint) {
    DrawPart(plane, rect, picture, picture.Texels, tint);
  }
  /// Stretches some texels of a picture over a rectangle. Where they are all alike, the GPU is spared reading them.
  void DrawPart(const PlaneToScreen& plane, const Rect& rect, const AtlasPicture& picture, const Rect& texels,
                Color tint);

  /// Fills a convex outline with an opaque bitmap that is stretched over `rect` and lives until the frame is drawn.
  void DrawBitmap(const PlaneToScreen& plane, std::span<const Vec2> outline, const Rect& rect, const Bitmap& bitmap,
                  Color tint);

 private:
  static constexpr int kMaxAttempts = 8;

  void Begin(Vec2Int size, Color background);
  void End();
  void DrawPlain(const PlaneToScreen& plane, const Rect& rect, Pixel color);
  /// Two triangles, with the texels of the corners anticlockwise from the bottom left.
  void AppendQuad(const PlaneToScreen& plane, const Rect& rect, const std::array<Vec2, 4>& texels, Pixel color);
  void Append(std::initializer_list<Vertex> vertices, const Bitmap* picture);
  void FindBounds(DrawItem& item) const;

  Atlas _atlas;
  DrawList _frame;
  std::optional<Rect> _clip;
  const void* _source = nullptr;
  bool _isItemOpen = false;
};

}  // namespace tessaro
