/*
 * Times one Execute and Cleanup of the event and clean-up systems, idle or with one change a
 * round, and marks a run as failed when its timed loop calls `operator new`. Each benchmark owns
 * its Contexts and hands MeasurePasses the change to make before every pass. The two that deliver
 * events register a Tally first and compare its count with the iterations afterwards.
 */
#include <benchmark/benchmark.h>

#include "entity_events/features.h"
#include "entity_events/listeners.h"
#include "support/allocation_counter.h"

namespace tessaro {
namespace {

/// All the event and clean-up systems there are.
class Pipeline : public Feature {
 public:
  explicit Pipeline(Contexts& contexts) {
    AddAll<InputEventSystems, GameStateEventSystems, AppEventSystems, ConfigEventSystems, GameEventSystems,
           AudioEventSystems, InputCleanupSystems, GameStateCleanupSystems, AppCleanupSystems, GameCleanupSystems,
           AudioCleanupSystems>(contexts);
  }

  void Pass() {
    Execute();
    Cleanup();
  }

 private:
  // The comma fold runs from left to right, so the features are added in the order of the template
  // arguments.
  template <class... Features>
  void AddAll(Contexts& contexts) {
    (Add<Features>(contexts), ...);
  }
};

struct Tally : IAnyMoneyListener, IShapeListener {
  void OnAnyMoney(GameEntity /*entity*/, int /*value*/) override { ++Calls; }
  void OnShape(GameEntity /*entity*/, const CellSet& /*tiles*/) override { ++Calls; }

  std::int64_t Calls = 0;
};

/// Times `change` and a whole pass, after enough rounds to fill the pools and buffers.
void MeasurePasses(benchmark::State& state, Contexts& contexts, const auto& change) {
  constexpr int kWarmUpRounds = 3;
  Pipeline pipeline(contexts);
  for (int round = 0; round < kWarmUpRounds; ++round) {
    change();
    pipeline.Pass();
  }

  // Made after the pipeline is built and warmed up, so that what those steps allocate is not held
  // against the timed loop.
  const AllocationCounter allocations;
  for (auto _ : state) {
    change();
    pipeline.Pass();
  }
  allocations.RequireNone(state);
}

// The target is 2 microseconds.
void IdlePass(benchmark::State& state) {
  Contexts contexts;
  MeasurePasses(state, contexts, [] {});
}
BENCHMARK(IdlePass);

void ReplaceMoneyAndDeliver(benchmark::State& state) {
  Contexts contexts;
  Tally tally;
  contexts.game().CreateEntity().AddAnyMoneyListener(tally);
  MeasurePasses(state, contexts, [&] { contexts.game().ReplaceMoney(5); });
  // The warm-up rounds reach the listener too: at one call a round, 100 iterations end with 103
  // calls. The check is therefore a lower bound.
  if (tally.Calls < state.iterations()) state.SkipWithError("events were lost");
}
BENCHMARK(ReplaceMoneyAndDeliver);

void ReplaceShapeAndDeliver(benchmark::State& state) {
  constexpr int kSide = 8;
  CellSet tiles;
  // Fills a square of 64 cells; cell 10, for example, becomes Cell(2, 1).
  for (int cell = 0; cell < kSide * kSide; ++cell) tiles.insert(Cell(cell % kSide, cell / kSide));

  Contexts contexts;
  Tally tally;
  const GameEntity shape = contexts.game().CreateEntity();
  shape.AddShapeListener(tally);
  MeasurePasses(state, contexts, [&] { shape.ReplaceShape(tiles); });
  if (tally.Calls < state.iterations()) state.SkipWithError("events were lost");
}
BENCHMARK(ReplaceShapeAndDeliver);

void RequestAndCleanUp(benchmark::State& state) {
  Contexts contexts;
  MeasurePasses(state, contexts, [&] { contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light); });
}
BENCHMARK(RequestAndCleanUp);

}  // namespace
}  // namespace tessaro
