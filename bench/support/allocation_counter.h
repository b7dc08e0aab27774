#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace tessaro {

/// Counts this thread's calls of `operator new` from its construction on. Make one just before the timed loop.
class AllocationCounter {
 public:
  AllocationCounter();

  std::int64_t Count() const;

  /// Adds the allocations per iteration to the benchmark's results.
  void Report(benchmark::State& state) const;

  /// As `Report`, and marks the benchmark as failed unless there were none.
  void RequireNone(benchmark::State& state) const;

 private:
  std::int64_t _start;
};

}  // namespace tessaro
