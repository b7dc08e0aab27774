#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace tessaro {

/// One call to the GPU: a run of a plan's vertices, cut to a rectangle, and drawn from one texture.
struct DrawCall {
  int First = 0;
  int Count = 0;
  PixelRect Scissor;
  const Bitmap* Picture = nullptr;  ///< The texture; null for the atlas.
};

/// A rectangle of the picture that is cleared and then drawn afresh by a run of a plan's calls.
struct PlannedArea {
  PixelRect Area;
  int FirstCall = 0;
  int CallCount = 0;
};

/// What the GPU is given to draw some areas of a frame: the vertices of the items that touch each area, in their
/// order, and as few calls as draw them. Allocates nothing once it is warm.
class DrawPlan {
 public:
  void Make(const DrawList& frame, std::span<const PixelRect> areas);

  Vec2Int Size() const { return _size; }
  Color Background() const { return _background; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const DrawCall> Calls() const { return _calls; }
  std::span<const PlannedArea> Areas() const { return _areas; }

 private:
  Vec2Int _size{0};
  Color _background;
  std::vector<Vertex> _vertices;
  std::vector<DrawCall> _calls;
  std::vector<PlannedArea> _areas;
};

}  // namespace tessaro
