// The download against the simulator and the frame parser, each against the
// floor of its work, measured side by side in one run; and the peak resident
// memory a one-ID download of the largest recording adds to this process,
// which runs the capture logic without windows (the program's own idle
// memory, mostly its GUI libraries, is no part of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_recording.h"
#include "device/bluetooth_library.h"
#include "device/capture.h"
#include "device/ccom_port.h"
#include "device/download_events.h"
#include "device/pauses.h"
#include "device/protocol.h"
#include "platform/messages.h"
#include "recordings/device_models.h"
#include "recordings/model.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"
#include "tools/oxisim/night.h"
#include "tools/oxisim/simulator.h"

#include <unistd.h>

namespace {

using bench::Clock;
using bench::Seconds;

// The program's pauses; the end of the one before the workers start marks
// the start of the download.
class MarkingPauses final : public device::Pauses {
 public:
  void Sleep(std::chrono::milliseconds d) override {
    std::this_thread::sleep_for(d);
    if (d == device::kStartDownloadPause) started = Clock::now();
  }
  Clock::time_point started;
};

class NoView final : public device::CaptureView {
 public:
  void ButtonsChanged(const device::CaptureButtons&) override {}
  void SetProgressRange(int) override {}
  void SetProgress(int) override {}
  void AddIdLine(const std::string&) override { ++lines; }
  int SelectedIdLine() override { return 0; }
  void CloseData() override {}
  bool NothingShown() override { return true; }
  void SetDataFlags(const device::DataFlags&) override {}
  void EndWithTrend() override {}
  void EndCancelled() override {}
  int lines = 0;
};

struct Download {
  double seconds = 0;  // from the workers' start to the end of the download
  bool listed = false;
};

// The settings file that names the port goes to a folder of its own, the
// working folder while the benchmarks run, removed with everything in it
// when they end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    previous_ = std::filesystem::current_path(error);
    char folder[] = "/tmp/pulvane-device-bench-XXXXXX";
    if (!::mkdtemp(folder)) return;
    path_ = folder;
    entered_ = ::chdir(folder) == 0;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (entered_ && !previous_.empty()) std::filesystem::current_path(previous_, error);
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool entered() const { return entered_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  bool entered_ = false;
};

// One whole download through the real port on a pseudo-terminal; `done`
// then takes the first ID.
Download RunDownload(const std::shared_ptr<oxisim::Device>& device, bool done) {
  recordings::ResetRecordingModel();
  recordings::g_linkMode = 1;
  oxisim::Pty pty = oxisim::Pty::Open();
  std::ofstream("Pulvane-KR-KRZ.ini") << "[setup]\nDefaultCOM=" << pty.name() << "\n";
  oxisim::Simulator sim(device, std::move(pty));
  platform::RecordingMessageSink shown;
  platform::ScopedMessageSink scope(shown);
  device::CcomSerialPort com;
  device::BlueToothIoLibrary bluetooth;
  MarkingPauses pauses;
  NoView view;
  device::DownloadEventQueue queue;
  device::CaptureSession session(com, bluetooth, pauses, view, queue);
  struct NoPorts final : device::PortEnumerator {
    std::vector<std::string> FriendlyNames() const override { return {}; }
  } ports;
  session.OnInitDialog(ports);
  Download result;
  while (auto event = queue.WaitNext(std::chrono::seconds(30))) {
    if (event->kind == device::DownloadEvent::Kind::Done) {
      result.seconds = Seconds(Clock::now() - pauses.started);
      session.Handle(*event);
      break;
    }
    session.Handle(*event);
  }
  result.listed = view.lines > 0;
  if (done && result.listed) session.OnStart();
  return result;
}

oxisim::Config Night(std::size_t seconds, std::size_t groupsPerFrame, bool pace) {
  oxisim::Config c;
  c.model = 2;
  c.groupsPerFrame = groupsPerFrame;
  c.pace = pace;
  c.ids.push_back(oxisim::GenerateNight(5, 1, {2026, 12, 20, 22, 30, 0}, seconds).samples);
  return c;
}

// Peak resident set of this process, in megabytes.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// 518,400 samples of one ID downloaded and taken with "Done", against this
// process before the download (the simulator's own copy of the night is
// counted in both).
// The peak only grows, so this runs before anything else of the run.
void PeakMemoryOfTheLargestDownload(benchmark::State& state) {
  const auto device = std::make_shared<oxisim::Device>(Night(recordings::kMaxSamples, 524, false));
  const double idle = PeakResidentMb();
  for (auto _ : state) {
    const Download d = RunDownload(device, true);
    if (!d.listed || recordings::g_sampleCount != recordings::kMaxSamples)
      state.SkipWithError("download failed");
    state.SetIterationTime(d.seconds);
  }
  state.counters["idle_MB"] = idle;
  state.counters["peak_MB"] = PeakResidentMb();
  state.counters["added_MB"] = PeakResidentMb() - idle;
  state.counters["ratio"] = PeakResidentMb() / idle;
}
BENCHMARK(PeakMemoryOfTheLargestDownload)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 300 frames of 16 groups at 115,200 baud with real transfer times, against
// the protocol's floor. Each frame's request and reply take their time on the
// wire one after the other, and each frame ends at a read of its own, reads
// being at least a poll interval apart; the bytes arrive while the receiver
// waits between reads, so the two overlap and the floor of a frame is the
// longer of the two, not their sum (which a real download beats).
void DownloadAgainstProtocolFloor(benchmark::State& state) {
  constexpr std::size_t kFrames = 300, kGroupsPerFrame = 16;
  const auto device =
      std::make_shared<oxisim::Device>(Night(kFrames * kGroupsPerFrame, kGroupsPerFrame, true));
  const double poll =
      std::chrono::duration<double>(recordings::DeviceModelOf(2).pollInterval).count();
  const double frameBytes =
      static_cast<double>(kGroupsPerFrame * device::kGroupSize + device::kFrameOverhead);
  const double requestBytes = static_cast<double>(device::kPacketSize);
  const double bitsPerByte = 10.0;  // start, 8 data, stop
  const double wire = (frameBytes + requestBytes) * bitsPerByte / device->WorkingBaud();
  const double floor = kFrames * std::max(poll, wire);
  double work = 0;
  for (auto _ : state) {
    const Download d = RunDownload(device, false);
    if (!d.listed) state.SkipWithError("download failed");
    work += d.seconds;
    state.SetIterationTime(d.seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["work_ms"] = work / n * 1e3;
  state.counters["floor_ms"] = floor * 1e3;
  state.counters["ratio"] = work / n / floor;
}
BENCHMARK(DownloadAgainstProtocolFloor)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The bytes of 1,000 full data frames as the device sends them.
std::vector<std::uint8_t> FrameStream() {
  oxisim::Device device(Night(1000 * 256, 256, false));
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t k = 0; k < device.FrameCount(); ++k) {
    const auto reply = device.Handle(oxisim::MakePacket(device::CMD_READ_FRAME, k >> 8, k & 0xFF),
                                     oxisim::Link::kSerial);
    if (reply) bytes.insert(bytes.end(), reply->frame.begin(), reply->frame.end());
  }
  return bytes;
}

void ParserAgainstPlainCopy(benchmark::State& state) {
  const std::vector<std::uint8_t> stream = FrameStream();
  recordings::g_deviceModel = 2;
  bench::WorkAndFloor times;
  for (auto _ : state) {
    recordings::ResetRecordingModel();
    device::FrameParser parser;
    const auto t0 = Clock::now();
    for (const std::uint8_t b : stream) parser.ParseByte(b);
    const auto t1 = Clock::now();
    // The floor: the same bytes copied once into memory as new as the
    // parser's store, which the reset above gave back, so that both pay for
    // the first touch of their pages alike.
    const auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(stream.size());
    std::memcpy(copy.get(), stream.data(), stream.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    times.work += t1 - t0;
    times.floor += t2 - t1;
    state.SetIterationTime(Seconds(t1 - t0));
    if (parser.nFramesReceived_ != 1000) state.SkipWithError("frames lost");
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["MB_per_s"] = static_cast<double>(stream.size()) * n / Seconds(times.work) / 1e6;
  times.Report(state);
}
BENCHMARK(ParserAgainstPlainCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const ScratchFolder scratch;
  if (!scratch.entered()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
