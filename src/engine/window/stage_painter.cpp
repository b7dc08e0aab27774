/*
 * Paints a frame into one draw list: the world first, so that the canvases lie over it, and each
 * visible graphic as an item with its own clip.
 */
#include "engine/window/stage_painter.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"

namespace tessaro {

const DrawList& StagePainter::Paint() {
  const Camera* camera = Camera::Main();
  // Without a main camera the background is black and only the canvases are painted.
  _painter.PaintFrame(Screen::Instance().Size(), camera ? camera->BackgroundColor() : kBlack, [&] {
    if (camera != nullptr) _world.Paint(_painter, *camera);
    PaintCanvases();
  });
  return _painter.Frame();
}

void StagePainter::PaintCanvases() {
  for (const Canvas* canvas : Canvases::Instance().BottomToTop()) {
    canvas->ForEachVisible([this](Graphic& graphic, const CanvasPlacement& placement, const std::optional<Rect>& clip) {
      _painter.SetClip(clip);
      _painter.BeginItem(&graphic);
      graphic.Paint(_painter, placement);
    });
  }
}

}  // namespace tessaro
