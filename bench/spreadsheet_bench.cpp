// The .xls export of a full recording (518,400 samples: every call through the
// automation layer, the cells, the BIFF8 stream and the compound file) against
// its floor: writing the same number of bytes to a file once.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recordings/xls/automation_runtime.h"
#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_export.h"

namespace {

class NoProgress : public recordings::SpreadsheetProgress {
 public:
  void Open() override {}
  void SetRange32(int, int) override {}
  void SetStep(int) override {}
  void SetPos(int) override {}
  void Show() override {}
  void StepIt() override {}
  void Close() override {}
};

void FillFullRecording() {
  recordings::g_patient.id = 7;
  recordings::g_sampleCount = recordings::kMaxSamples;
  for (int k = 0; k < recordings::kMaxSamples; ++k) {
    recordings::SampleRecord& s = recordings::g_samples[k];
    s.id = 7;
    s.year = 24;
    s.month = static_cast<std::uint8_t>(1 + (k / 86400) % 12);
    s.day = static_cast<std::uint8_t>(1 + (k / 86400) % 28);
    s.hour = static_cast<std::uint8_t>(k / 3600 % 24);
    s.minute = static_cast<std::uint8_t>(k / 60 % 60);
    s.second = static_cast<std::uint8_t>(k % 60);
    s.spo2 = static_cast<std::uint8_t>(85 + k % 15);
    s.pulse = static_cast<std::uint8_t>(50 + k % 70);
  }
}

void Export(benchmark::State& state, const std::string& path) {
  NoProgress progress;
  for (auto _ : state) {
    if (!recordings::ExportSpreadsheet(path, progress)) state.SkipWithError("export failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void WriteOnce(benchmark::State& state, const std::string& path, std::size_t bytes) {
  const std::vector<char> data(bytes, 'x');
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data.data(), 1, data.size(), file) != data.size()) {
      state.SkipWithError("write failed");
    }
    if (file) std::fclose(file);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string dir = (std::filesystem::temp_directory_path() / "pulvane-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  const std::string xls = dir + "/export.xls";
  const std::string plain = dir + "/plain.bin";

  recordings::AutomationRuntime automation;
  FillFullRecording();
  NoProgress progress;
  if (!recordings::ExportSpreadsheet(xls, progress)) return 1;
  const std::size_t bytes = std::filesystem::file_size(xls);

  benchmark::RegisterBenchmark("XlsExport/518400", Export, xls)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("WriteSameBytesOnce", WriteOnce, plain, bytes)
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::filesystem::remove_all(dir);

  const auto exportTime = reporter.seconds.find("XlsExport/518400/iterations:3");
  const auto writeTime = reporter.seconds.find("WriteSameBytesOnce");
  if (exportTime != reporter.seconds.end() && writeTime != reporter.seconds.end()) {
    std::printf("xls export of %d samples: %.3f s for %zu bytes; writing them once: %.3f s; "
                "ratio %.1f\n",
                recordings::kMaxSamples, exportTime->second, bytes, writeTime->second,
                exportTime->second / writeTime->second);
  }
  benchmark::Shutdown();
  return 0;
}
