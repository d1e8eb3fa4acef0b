// The log's cost on the car's per-step path. The car writes "Acelerar" every physics step: a
// repeat must cost about a string comparison and allocate nothing. Baseline: comparing the line
// with the last one kept, the least a collapsing log can do. Reported as ratios against it, with
// the heap allocations per write, for a collapsed repeat, for lines that alternate (each one a
// new entry, the ring full and reusing its buffers) and for a line below the level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "../physics/AllocationCounter.h"
#include "engine/core/Log.h"

namespace derrape::bench {
namespace {

double& BaselineSecondsPerWrite() {
  static double seconds = 0.0;
  return seconds;
}

// Runs `write(i)` once per iteration; the seconds per write. Counts the allocations per write
// and, once the baseline has run, the ratio against it.
template <class Write>
double Measure(benchmark::State& state, Write write) {
  const std::uint64_t before = AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t i = 0;
  for (auto _ : state) write(i++);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["allocs_per_write"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  if (BaselineSecondsPerWrite() > 0.0)
    state.counters["ratio_vs_compare"] = seconds / BaselineSecondsPerWrite();
  return seconds;
}

void BM_CompareWithTheLastLine(benchmark::State& state) {
  const std::string last = "Acelerar";
  BaselineSecondsPerWrite() = 0.0;
  BaselineSecondsPerWrite() = Measure(state, [&](std::uint64_t) {
    std::string_view line = "Acelerar";
    benchmark::DoNotOptimize(line);
    bool same = last == line;
    benchmark::DoNotOptimize(same);
  });
}
BENCHMARK(BM_CompareWithTheLastLine);

void BM_RepeatedLine(benchmark::State& state) {
  Log log;
  Measure(state, [&](std::uint64_t) { log.Write(LogLevel::kDebug, "Acelerar"); });
  benchmark::DoNotOptimize(log.Written(LogLevel::kDebug));
}
BENCHMARK(BM_RepeatedLine);

void BM_AlternatingLinesInAFullRing(benchmark::State& state) {
  Log log;
  for (std::size_t i = 0; i < Log::kRecentKept + 1; ++i)
    log.Write(LogLevel::kDebug, i % 2 ? "Frenando" : "Acelerar");
  Measure(state,
          [&](std::uint64_t i) { log.Write(LogLevel::kDebug, i % 2 ? "Acelerar" : "Frenando"); });
  benchmark::DoNotOptimize(log.Dropped());
}
BENCHMARK(BM_AlternatingLinesInAFullRing);

void BM_LineBelowTheLevel(benchmark::State& state) {
  Log log;
  log.SetLevel(LogLevel::kInfo);
  Measure(state, [&](std::uint64_t) { log.Write(LogLevel::kDebug, "Acelerar"); });
  benchmark::DoNotOptimize(log.Written(LogLevel::kDebug));
}
BENCHMARK(BM_LineBelowTheLevel);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
