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
#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_export.h"
#include "recordings/xls/automation_runtime.h"

namespace {

// The export reports its progress through this interface; the empty overrides let it run without a
// window, so no drawing time enters the measurement.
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
  bench::ExportAgainstOneWrite(
      state, [&](const std::string& path) { return recordings::ExportSpreadsheet(path, progress); },
      exported, plain, sameBytes);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // mkdtemp replaces the six X characters inside the string's own buffer, so they must stay at the
  // end and dir must be mutable; both file paths of the benchmark are built from the result.
  std::string dir = (std::filesystem::temp_directory_path() / "pulvane-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  // Registered at run time because the folder's name is known only now.
  benchmark::RegisterBenchmark("XlsExportAgainstOneWrite", XlsExportAgainstOneWrite, dir)
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
