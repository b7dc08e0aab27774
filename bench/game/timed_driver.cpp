/*
 * Runs a frame of the game under a clock, with painting timed apart, and adds its cost to the list
 * that TakeFrames empties.
 */
#include "game/timed_driver.h"

#include <chrono>

#include "support/allocation_counter.h"

namespace tessaro {

namespace {

double MillisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void TimedDriver::RunFrame(GameRun& run) {
  FrameCost cost;
  // Unless RunFrameAndDraw calls this, painting time and draw calls stay 0.
  const std::function<void()> paint = [&] {
    cost.PaintMilliseconds = MillisecondsOf([&] {
      const DrawList& frame = _painter.Paint();
      _plan.Make(frame, _damage.Compare(frame));
      cost.DrawCalls = static_cast<int>(_plan.Calls().size());
    });
  };
  const AllocationCounter allocations;
  const double total = MillisecondsOf([&] { RunFrameAndDraw(run, paint); });
  // Painting happens inside the total: 9 ms with 4 of painting leaves 5.
  cost.UpdateMilliseconds = total - cost.PaintMilliseconds;
  cost.Allocations = allocations.Count();
  _frames.push_back(cost);
}

}  // namespace tessaro
