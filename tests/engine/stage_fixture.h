#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/core/console.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace tessaro {

/// A graphic that draws nothing and takes touches.
class TouchArea : public Graphic {
 public:
  TouchArea() { SetRaycastTarget(true); }
  void Paint(Painter&, const CanvasPlacement&) override {}
};

/// An empty stage on a screen of 500 x 1000 pixels, where a canvas unit is half a pixel.
class StageFixture : public testing::Test {
 protected:
  ~StageFixture() override { _stage.Clear(); }

  Object& AddCanvas(int order = 0) {
    Object& canvas = _stage.Root().AddChild("Canvas");
    canvas.Add<Canvas>(order, Vec2(1000, 2000));
    return canvas;
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      _time.BeginFrame(1.0F / 60);
      _input.BeginFrame(1.0F / 60);
      _stage.RunStartSteps();
      _stage.RunUpdates();
      _stage.DeleteDestroyed();
      _canvases.LayOut();
      _input.EndFrame();
    }
  }

  /// Presses at the first point, moves through the others a frame apart, and releases.
  void Touch(std::initializer_list<Vec2> path) {
    _input.Queue({InputEvent::Type::PointerDown, *path.begin()});
    for (const Vec2 point : path) {
      _input.Queue({InputEvent::Type::PointerMove, point});
      RunFrames();
    }
    _input.Queue({InputEvent::Type::PointerUp, *std::rbegin(path)});
    RunFrames();
  }

  Console _console;
  FrameTime _time;
  Screen _screen{{500, 1000}};
  Canvases _canvases;
  Stage _stage;
  Input _input;
};

}  // namespace tessaro
