#pragma once

#include <vector>

#include "driver/driver.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/draw_plan.h"
#include "engine/window/stage_painter.h"

namespace tessaro {

struct FrameCost {
  /// Update, layout and saving.
  double UpdateMilliseconds = 0;
  /// Batching, finding what changed, and rasterising whatever is seen for the first time.
  double PaintMilliseconds = 0;
  int DrawCalls = 0;
  std::int64_t Allocations = 0;
};

/// A driver that paints every changed frame and plans its drawing, short of the GPU, and records what each frame costs.
class TimedDriver : public Driver {
 public:
  using Driver::Driver;

  std::vector<FrameCost> TakeFrames() { return std::exchange(_frames, {}); }

 private:
  void RunFrame(GameRun& run) override;

  StagePainter _painter;
  Damage _damage;
  DrawPlan _plan;
  std::vector<FrameCost> _frames;
};

}  // namespace tessaro
