// The real game under the driver. Each benchmark plays once and reports its figures as counters.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "autoplay/autoplayer.h"
#include "autoplay/page_tour.h"
#include "autoplay/solution.h"
#include "game/timed_driver.h"
#include "play/saved_game.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {
namespace {

constexpr double kFoldSeconds = 0.5;

// Levels are pushed in order, so an index in `cellCounts` is a level number. Of equally large
// levels the first wins: sizes 9, 16, 16 give 1.
int LargestLevel() {
  const SavedGame saved(0);
  Driver game(saved.Options);
  game.Wait(1);
  std::vector<size_t> cellCounts;
  for (int level = 0; level < LevelService::LevelCount(); ++level) {
    cellCounts.push_back(LevelService::GetLevelDataForLevel(level, false).LevelTiles.size());
  }
  return static_cast<int>(std::ranges::max_element(cellCounts) - cellCounts.begin());
}

/// Runs `measure` on the largest board, at rest.
void OnLargestBoard(benchmark::State& state, const std::function<void(TimedDriver&)>& measure) {
  // Levels count from 0, so the index of the largest doubles as the number completed before it:
  // with 7 completed, level 7 is next.
  const SavedGame saved(LargestLevel());
  TimedDriver game(saved.Options);
  game.Wait(2);
  Autoplayer(game).PlayUntil(Autoplayer::IsOnPlayableBoard);
  game.Wait(5);
  // Drops the frames of starting up and settling, so that `measure` finds only those it causes
  // itself.
  game.TakeFrames();
  for (auto _ : state) measure(game);
}

// Finds the frame with the greatest figure and returns that figure. `figure` may be a member
// pointer or a function, as `std::invoke` takes both. `frames` must not be empty, since
// `std::ranges::max` needs an element.
double Most(const std::vector<FrameCost>& frames, auto figure) {
  return std::invoke(figure, std::ranges::max(frames, {}, figure));
}

double OwnWork(const FrameCost& frame) { return frame.UpdateMilliseconds + frame.PaintMilliseconds; }

void LevelAtRest(benchmark::State& state) {
  OnLargestBoard(state, [&](TimedDriver& game) {
    game.Wait(60);
    const std::vector<FrameCost> frames = game.TakeFrames();
    state.counters["draw_calls"] = Most(frames, &FrameCost::DrawCalls);
    state.counters["allocations"] = Most(frames, &FrameCost::Allocations);
  });
}

/// The last fold, when the board is fullest.
void MidFold(benchmark::State& state) {
  OnLargestBoard(state, [&](TimedDriver& game) {
    std::vector<FrameCost> frames;
    const Solution solution = SolveCurrentBoard(game.State()).value();
    // Each move overwrites `frames`, so after the loop only the last fold's are left. The swipe's
    // own frames are thrown away, the next 0.25 seconds are kept, and another 0.5 seconds let the
    // fold end before the next swipe.
    for (const SolverMove& move : solution) {
      game.Swipe(move.From, move.Direction);
      game.TakeFrames();
      game.Wait(kFoldSeconds / 2);
      frames = game.TakeFrames();
      game.Wait(kFoldSeconds);
    }
    // Sorted by update and painting together. Of 15 frames index 7 is the middle one; of 16, index
    // 8 is the upper of the middle two.
    std::ranges::sort(frames, {}, OwnWork);
    state.counters["median_ms"] = OwnWork(frames[frames.size() / 2]);
    state.counters["draw_calls"] = Most(frames, &FrameCost::DrawCalls);
  });
}

/// Nothing is drawn at rest, so the first picture after a swipe is the flap's. 0 is the frame of the swipe itself.
void SwipeToFlap(benchmark::State& state) {
  OnLargestBoard(state, [&](TimedDriver& game) {
    const Vec2 start = game.CellOnScreen(*game.State().Shapes[0].begin());
    game.MovePointer(InputEvent::Type::PointerDown, start);
    // The pointer moves 40 to the side and is not released, so the flap has to appear while it is
    // still down.
    game.MovePointer(InputEvent::Type::PointerMove, start + Vec2(40, 0));
    game.Wait(1);
    const std::vector<FrameCost> frames = game.TakeFrames();
    // A non-zero number of draw calls counts as true: calls of 0, 0, 7 give 2. If no frame draws,
    // the result is the number of frames.
    state.counters["frames"] = std::ranges::find_if(frames, &FrameCost::DrawCalls) - frames.begin();
  });
}

void WorstFrameOfPagesAndLevelStarts(benchmark::State& state) {
  const SavedGame saved(kToursCompletedLevels);
  TimedDriver game(saved.Options);
  for (auto _ : state) TourEveryPage(game);
  // Nothing was taken earlier, so the frames of the start are among these.
  const std::vector<FrameCost> frames = game.TakeFrames();
  state.counters["update_ms"] = Most(frames, &FrameCost::UpdateMilliseconds);
  // The two maxima are found separately and may belong to different frames.
  state.counters["with_painting_ms"] = Most(frames, OwnWork);
}

void Playthrough(benchmark::State& state) {
  const SavedGame saved(0);
  for (auto _ : state) {
    Driver game(saved.Options);
    Autoplayer(game).PlayUntil(
        [](const Snapshot& now) { return std::ranges::count(now.Popups, "AllLevelsCompletePopup"); });
  }
}

BENCHMARK(LevelAtRest)->Iterations(1);
BENCHMARK(MidFold)->Iterations(1);
BENCHMARK(SwipeToFlap)->Iterations(1);
BENCHMARK(WorstFrameOfPagesAndLevelStarts)->Iterations(1);
BENCHMARK(Playthrough)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaro
