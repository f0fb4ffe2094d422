// The analysis and the text export of the largest recording, each against
// the floor of its work, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "recordings/analysis.h"
#include "recordings/file_io.h"
#include "recordings/model.h"
#include "recordings/text_export.h"

namespace {

using namespace recordings;
using Clock = std::chrono::steady_clock;

// 144 hours at one sample a second: SpO2 at 97 with a 20-second dip to 90
// every five minutes, the pulse at 72 with a 12-second fall to 60 every seven.
void FillLargestRecording() {
  g_sampleCount = kMaxSamples;
  for (int i = 0; i < kMaxSamples; ++i) {
    SampleRecord& s = g_samples[i];
    s = SampleRecord{};
    s.id = 1;
    s.year = 24;
    s.month = 5;
    s.day = static_cast<std::uint8_t>(1 + i / 86400);
    s.hour = static_cast<std::uint8_t>(i / 3600 % 24);
    s.minute = static_cast<std::uint8_t>(i / 60 % 60);
    s.second = static_cast<std::uint8_t>(i % 60);
    s.spo2 = i % 300 < 20 ? 90 : 97;
    s.pulse = i % 420 < 12 ? 60 : 72;
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReportRatio(benchmark::State& state, double work, double floor) {
  const double n = static_cast<double>(state.iterations());
  state.counters["work_ms"] = work / n * 1e3;
  state.counters["floor_ms"] = floor / n * 1e3;
  state.counters["ratio"] = work / floor;
}

void AnalysisAgainstOnePass(benchmark::State& state) {
  FillLargestRecording();
  AnalysisResults results;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(g_samples);
  const std::size_t size = sizeof(SampleRecord) * kMaxSamples;
  double work = 0, floor = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    AnalyseRecording(results);
    auto t1 = Clock::now();
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) sum += bytes[i];
    benchmark::DoNotOptimize(sum);
    auto t2 = Clock::now();
    work += Seconds(t1 - t0);
    floor += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  benchmark::DoNotOptimize(results.spo2.count);
  state.counters["spo2_events"] = results.spo2.count;
  state.counters["pulse_events"] = results.pulse.count;
  ReportRatio(state, work, floor);
}
BENCHMARK(AnalysisAgainstOnePass)->UseManualTime()->Unit(benchmark::kMillisecond);

void TextExportAgainstOneWrite(benchmark::State& state) {
  FillLargestRecording();
  const std::string path =
      (std::filesystem::temp_directory_path() / "pulvane-bench-export.txt").string();
  const std::string sameSize(SampleTextFile(g_patient, {g_samples, kMaxSamples}).size(), 'x');
  double work = 0, floor = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (!WriteSampleTextFile(path)) state.SkipWithError("export failed");
    auto t1 = Clock::now();
    if (!WriteNewFile(path, sameSize)) state.SkipWithError("write failed");
    auto t2 = Clock::now();
    work += Seconds(t1 - t0);
    floor += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  std::filesystem::remove(path);
  state.counters["bytes"] = static_cast<double>(sameSize.size());
  ReportRatio(state, work, floor);
}
BENCHMARK(TextExportAgainstOneWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
