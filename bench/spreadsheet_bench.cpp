// The .xls export of a full recording (518,400 samples: every call through the
// automation layer, the cells, the BIFF8 stream and the compound file) against
// its floor: writing the same bytes to a file once.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_recording.h"
#include "recordings/file_io.h"
#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_export.h"
#include "recordings/xls/automation_runtime.h"

namespace {

using bench::Clock;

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

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void XlsExportAgainstOneWrite(benchmark::State& state, const std::string& dir) {
  const std::string exported = dir + "/export.xls";
  const std::string plain = dir + "/plain.xls";
  recordings::AutomationRuntime automation;
  bench::FillRecording(recordings::kMaxSamples);
  recordings::g_patient.id = 1;
  NoProgress progress;
  if (!recordings::ExportSpreadsheet(exported, progress)) {
    state.SkipWithError("export failed");
    return;
  }
  const std::string sameBytes = ReadWhole(exported);
  std::filesystem::remove(exported);
  bench::WorkAndFloor times;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!recordings::ExportSpreadsheet(exported, progress)) state.SkipWithError("export failed");
    const auto t1 = Clock::now();
    // Each file goes, untimed, before the next write: both writes then start
    // with none of these files in the page cache, and neither replaces one.
    std::filesystem::remove(exported);
    // The floor: the export's own bytes written once through the same file
    // replacement, into a file that does not exist yet. Each iteration
    // writes once for each; rewriting one file in a loop of its own would
    // let the page cache absorb the floor unevenly.
    const auto t2 = Clock::now();
    if (!recordings::WriteNewFile(plain, sameBytes)) state.SkipWithError("write failed");
    const auto t3 = Clock::now();
    std::filesystem::remove(plain);
    times.work += t1 - t0;
    times.floor += t3 - t2;
    state.SetIterationTime(bench::Seconds(t1 - t0));
  }
  state.counters["bytes"] = static_cast<double>(sameBytes.size());
  times.Report(state);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string dir = (std::filesystem::temp_directory_path() / "pulvane-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  benchmark::RegisterBenchmark("XlsExportAgainstOneWrite", XlsExportAgainstOneWrite, dir)
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
