// The recording the benchmarks work on, and the helpers that time a piece of
// work against its floor the same way, iteration by iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "recordings/file_io.h"
#include "recordings/model.h"
#include "tests/support/made_up_recording.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// `count` samples at one a second from 1 May 2024, ID 1: SpO2 at 97 with a
// 20-second dip to 88 every five minutes, the pulse at 72 with a 12-second
// rise to 95 every seven, so the analysis and the views meet events all
// night long and the texts of the exports vary in length as real ones do.
inline void FillRecording(int count) {
  const testsupport::MadeUpRecording night{
      .id = 1,
      .start = {2024, 5, 1},
      .spo2 = {.usual = {97, 2, -1}, .every = 300, .length = 20, .during = {88, 3}},
      .pulse = {.usual = {72, 3}, .every = 420, .length = 12, .during = {95, 4, -1}},
  };
  night.MakeCurrent(count);
}

// The sums of the work's and the floor's times over the iterations of one
// benchmark; both are timed by the same clock in the same iterations, so
// load on the machine falls on both alike.
struct WorkAndFloor {
  Clock::duration work{};
  Clock::duration floor{};

  // Reports the means in milliseconds and the ratio of the sums.
  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["work_ms"] = Seconds(work) / n * 1e3;
    state.counters["floor_ms"] = Seconds(floor) / n * 1e3;
    state.counters["ratio"] = Seconds(work) / Seconds(floor);
  }
};

// Times `exportTo(exported)` against its floor: `sameBytes`, the export's own
// bytes, written once through the same file replacement into `plain`. Each
// iteration writes once for each; rewriting one file in a loop of its own
// would let the page cache absorb the floor unevenly.
template <typename Export>
void ExportAgainstOneWrite(benchmark::State& state, Export&& exportTo, const std::string& exported,
                           const std::string& plain, const std::string& sameBytes) {
  WorkAndFloor times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!exportTo(exported)) state.SkipWithError("export failed");
    const auto t1 = Clock::now();
    // Each file goes, untimed, before the next write: both writes then start
    // with none of these files in the page cache, and neither replaces one.
    // The kernel's write-back of what was just written is let finish, also
    // untimed, so neither write is slowed by the other's pages.
    std::filesystem::remove(exported);
    ::sync();
    const auto t2 = Clock::now();
    if (!recordings::WriteNewFile(plain, sameBytes)) state.SkipWithError("write failed");
    const auto t3 = Clock::now();
    std::filesystem::remove(plain);
    ::sync();
    times.work += t1 - t0;
    times.floor += t3 - t2;
    state.SetIterationTime(Seconds(t1 - t0));
  }
  state.counters["bytes"] = static_cast<double>(sameBytes.size());
  times.Report(state);
}

}  // namespace bench
