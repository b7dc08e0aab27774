#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The array and nothrow forms of the standard library come through these. They are not inlined, lest the compiler take
// `free` for the wrong partner of `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace tessaro {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::int64_t AllocationCounter::Count() const { return allocations - _start; }

void AllocationCounter::Report(benchmark::State& state) const {
  const auto count = static_cast<double>(Count());
  state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

void AllocationCounter::RequireNone(benchmark::State& state) const {
  const bool hasAllocated = Count() > 0;
  Report(state);
  if (hasAllocated) state.SkipWithError("it must not allocate");
}

}  // namespace tessaro
