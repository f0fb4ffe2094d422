// The analysis and the text export of the largest recording, each against
// the floor of its work, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/bench_recording.h"
#include "recordings/analysis.h"
#include "recordings/file_io.h"
#include "recordings/model.h"
#include "recordings/text_export.h"

namespace {

using namespace recordings;
using bench::Clock;

void AnalysisAgainstOnePass(benchmark::State& state) {
  bench::FillRecording(kMaxSamples);
  AnalysisResults results;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(g_samples);
  const std::size_t size = sizeof(SampleRecord) * kMaxSamples;
  bench::WorkAndFloor times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    AnalyseRecording(results);
    const auto t1 = Clock::now();
    // The floor: every byte of the samples read once, in one pass, from the
    // same memory the analysis reads (warm in the cache for both alike).
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) sum += bytes[i];
    benchmark::DoNotOptimize(sum);
    const auto t2 = Clock::now();
    times.work += t1 - t0;
    times.floor += t2 - t1;
    state.SetIterationTime(bench::Seconds(t1 - t0));
  }
  benchmark::DoNotOptimize(results.spo2.count);
  state.counters["spo2_events"] = results.spo2.count;
  state.counters["pulse_events"] = results.pulse.count;
  times.Report(state);
}
BENCHMARK(AnalysisAgainstOnePass)->UseManualTime()->Unit(benchmark::kMillisecond);

void TextExportAgainstOneWrite(benchmark::State& state) {
  bench::FillRecording(kMaxSamples);
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string exported = (dir / "pulvane-bench-export.txt").string();
  const std::string plain = (dir / "pulvane-bench-plain.txt").string();
  const std::string sameBytes = SampleTextFile(g_patient, {g_samples, kMaxSamples});
  bench::ExportAgainstOneWrite(
      state, [](const std::string& path) { return WriteSampleTextFile(path); }, exported, plain,
      sameBytes);
}
BENCHMARK(TextExportAgainstOneWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
