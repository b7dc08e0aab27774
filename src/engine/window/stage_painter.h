#pragma once

#include "engine/graphics/painter.h"
#include "engine/world/world_painter.h"

namespace tessaro {

/// Turns the whole stage into a draw list: the main camera's world, then the canvases. It needs no GPU.
class StagePainter {
 public:
  /// The list is valid until the stage changes.
  const DrawList& Paint();

  Atlas& GetAtlas() { return _painter.GetAtlas(); }

 private:
  void PaintCanvases();

  Painter _painter;
  WorldPainter _world;
};

}  // namespace tessaro
