// Whole downloads through the real serial port on a pseudo-terminal, and
// through the Bluetooth library's TCP transport, against the simulator:
// every way a download ends, what is listed after it, what "Done" takes, and
// the bytes the program sent, packet by packet.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bluetooth/BlueToothIO.h"
#include "device/bluetooth_library.h"
#include "device/capture.h"
#include "device/ccom_port.h"
#include "device/download_events.h"
#include "device/pauses.h"
#include "device/protocol.h"
#include "platform/messages.h"
#include "recordings/model.h"
#include "tests/device/capture_rig.h"
#include "tests/device/sample_check.h"
#include "tests/support/temp_dir.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"
#include "tools/oxisim/night.h"
#include "tools/oxisim/simulator.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

enum class Via { Pty, Tcp };

// The real port, whose frame requests can be made to fail from one on while
// everything else still goes through.
class PortWithFailingRequests final : public device::SerialPort {
 public:
  bool Open(std::string name, std::uint32_t baud) override {
    return port.Open(std::move(name), baud);
  }
  bool Close() override { return port.Close(); }
  bool IsOpen() const override { return port.IsOpen(); }
  bool Write(const std::vector<std::uint8_t>& data) override {
    if (data.size() > 2 && data[2] == device::CMD_READ_FRAME && requestsLeft-- <= 0) return false;
    return port.Write(data);
  }
  bool ReadAvailable(std::vector<std::uint8_t>& out) override { return port.ReadAvailable(out); }

  device::CcomSerialPort port;
  std::atomic<int> requestsLeft{1 << 30};  // both workers send requests
};

struct Case {
  const char* name;
  int model;
  Via via;
  std::function<void(oxisim::Config&)> fault;  // what goes wrong, nothing for a good download
  int failingRequestsFrom = -1;                // frame requests from this one on fail
  std::vector<int> messages;                   // shown by the end, in order
  int framesStored;                            // frames whose samples are listed, -1 all
};

constexpr std::size_t kGroups = 64;                 // samples per frame
constexpr std::size_t kSeconds[] = {400, 250, 90};  // samples of IDs 1, 2, 3: 12 frames

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const Case kCases[] = {
    {"Model1", 1, Via::Pty, nullptr, -1, {}, -1},
    {"Model2", 2, Via::Pty, nullptr, -1, {}, -1},
    {"Model3", 3, Via::Pty, nullptr, -1, {}, -1},
    {"Model11", 11, Via::Pty, nullptr, -1, {}, -1},
    {"Model3OverBluetooth", 3, Via::Tcp, nullptr, -1, {}, -1},
    {"Model2OverBluetooth", 2, Via::Tcp, nullptr, -1, {}, -1},
    {"RequestWriteFails",
     2,
     Via::Pty,
     nullptr,
     5,
     {res::str::kMsgWriteFailed, res::str::kMsgReadTimeout},
     5},
    {"FrameNeverComes",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.drop[4] = oxisim::kAlways; },
     -1,
     {res::str::kMsgReadTimeout},
     4},
    {"ThreeIdleTimeOutsAbsorbed",
     1,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.drop[3] = 3; },
     -1,
     {},
     -1},
    {"ReadOverflow",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.replies[device::CMD_READ_FRAME].stray.assign(9000, 0x11); },
     -1,
     {res::str::kMsgReadOverflow},
     0},
    {"LastFrameEarly",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.statusAt[6] = 0xFFFE; },
     -1,
     {},
     7},
    {"NoMoreFramesEarly",
     11,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.statusAt[2] = 0xFFFC; },
     -1,
     {},
     3},
    {"SerialLinkVanishes",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.closeAfter = 7; },
     -1,
     {res::str::kMsgReadTimeout},
     8},
    {"BluetoothLinkVanishes",
     2,
     Via::Tcp,
     [](oxisim::Config& c) { c.frames.closeAfter = 7; },
     -1,
     {res::str::kMsgNotConnected},
     8},
    // Rates a CP210x bridge makes that the termios table lacks.
    {"Rate14400", 2, Via::Pty, [](oxisim::Config& c) { c.baud = 14400; }, -1, {}, -1},
    {"Rate256000", 3, Via::Pty, [](oxisim::Config& c) { c.baud = 256000; }, -1, {}, -1},
    // Stray bytes and a false length: the whole night still comes, once.
    {"OneStrayByteBeforeAFrame",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.strayBefore[4] = {0x13}; },
     -1,
     {},
     -1},
    {"TwoStrayBytesBeforeAFrame",
     1,
     Via::Pty,
     [](oxisim::Config& c) {
       c.frames.strayBefore[4] = {0x55, 0x13};
     },
     -1,
     {},
     -1},
    {"ThreeStrayBytesBeforeAFrame",
     3,
     Via::Pty,
     [](oxisim::Config& c) {
       c.frames.strayBefore[4] = {0xAA, 0x55, 0x55};
     },
     -1,
     {},
     -1},
    {"StrayBytesBetweenFrames",
     2,
     Via::Pty,
     [](oxisim::Config& c) {
       c.frames.strayAfter[3] = {0x55};
       c.frames.strayAfter[7] = {0x13, 0x55, 0x00};
     },
     -1,
     {},
     -1},
    {"StrayByteOverBluetooth",
     11,
     Via::Tcp,
     [](oxisim::Config& c) { c.frames.strayBefore[2] = {0x13}; },
     -1,
     {},
     -1},
    {"LengthOverTheLimit",
     2,
     Via::Pty,
     [](oxisim::Config& c) { c.frames.lengthAt[5] = 5000; },
     -1,
     {},
     -1},
    {"LengthOverTheLimitAndAStrayByte",
     11,
     Via::Pty,
     [](oxisim::Config& c) {
       c.frames.lengthAt[2] = 5000;
       c.frames.strayBefore[6] = {0x13};
     },
     -1,
     {},
     -1},
};

// A capture with the real links against a simulated oximeter.
class OxisimCapture : public ::testing::Test {
 protected:
  OxisimCapture() : cwd_(dir_.path()), sink_(shown_) {
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 0;
    device::g_deviceBaud = 0;
  }
  ~OxisimCapture() override {
    session.reset();
    sim.reset();
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }

  static oxisim::Config Night(int model) {
    oxisim::Config c;
    c.model = model;
    c.groupsPerFrame = kGroups;
    for (std::size_t i = 0; i < std::size(kSeconds); ++i)
      c.ids.push_back(oxisim::GenerateNight(7 + i, static_cast<std::uint8_t>(i + 1),
                                            {2026, 12, 20, 22, 30, 0}, kSeconds[i])
                          .samples);
    return c;
  }

  // Starts the simulator and the session, and connects: downloads from here on.
  void Start(oxisim::Config config, Via via) {
    device = std::make_shared<oxisim::Device>(config);
    config_ = std::move(config);
    if (via == Via::Pty) {
      recordings::g_linkMode = 1;
      oxisim::Pty pty = oxisim::Pty::Open();
      ports.names = {};
      std::ofstream(dir_.File("Pulvane-KR-KRZ.ini"))
          << "[setup]\nDefaultCOM=" << pty.name() << "\n";
      sim = std::make_unique<oxisim::Simulator>(device, std::move(pty));
    } else {
      recordings::g_linkMode = 0;
      oxisim::TcpListener listener;
      ::setenv("BLUETOOTHIO_TCP_PORT", std::to_string(listener.port()).c_str(), 1);
      auto accepted = std::async(std::launch::async, [&] { return listener.Accept(seconds(5)); });
      ASSERT_EQ(mydlldlg(), 1);
      sim = std::make_unique<oxisim::Simulator>(device, accepted.get());
      ports.names = {"Standard Serial over Bluetooth link (rfcomm0)"};
    }
    session = std::make_unique<device::CaptureSession>(com, bluetooth, pauses, view, queue);
    session->OnInitDialog(ports);
  }

  // Hands the workers' events to the session until the download ends.
  bool RunUntilDone() {
    while (auto event = queue.WaitNext(seconds(20))) {
      session->Handle(*event);
      if (event->kind == device::DownloadEvent::Kind::Done) return true;
    }
    return false;
  }
  bool RunUntilProgress(int frames) {
    while (auto event = queue.WaitNext(seconds(20))) {
      session->Handle(*event);
      if (event->kind == device::DownloadEvent::Kind::Progress && event->value >= frames)
        return true;
    }
    return false;
  }

  std::vector<int> Shown() const { return shown_.StringIds(); }

  // The samples of the first `frames` frames (all when -1), ID by ID, in the
  // order they arrive: newest first for the models that keep them so.
  std::vector<oxisim::Samples> Expected(int frames) const {
    std::size_t left = frames < 0 ? SIZE_MAX : static_cast<std::size_t>(frames) * kGroups;
    std::vector<oxisim::Samples> out;
    for (oxisim::Samples id : config_.ids) {
      if (NewestFirst(config_.model)) std::reverse(id.begin(), id.end());
      const std::size_t n = std::min(left, id.size());
      out.emplace_back(id.begin(), id.begin() + static_cast<std::ptrdiff_t>(n));
      left -= n;
    }
    return out;
  }

  static bool NewestFirst(int model) {
    return model == 1 || model == 3 || model == 4 || model == 11;
  }

  std::vector<oxisim::LoggedPacket> Packets(std::uint8_t command) const {
    std::vector<oxisim::LoggedPacket> out;
    for (const auto& p : device->log().Packets())
      if (p.command() == command) out.push_back(p);
    return out;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_;
  platform::RecordingMessageSink shown_;
  platform::ScopedMessageSink sink_;
  oxisim::Config config_;

 public:
  PortWithFailingRequests com;
  device::BlueToothIoLibrary bluetooth;
  device::RealPauses pauses;
  testdevice::FakeView view;
  testdevice::FedPorts ports;
  device::DownloadEventQueue queue;
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::Simulator> sim;
  std::unique_ptr<device::CaptureSession> session;
};

class DownloadEnds : public OxisimCapture, public ::testing::WithParamInterface<Case> {};

TEST_P(DownloadEnds, ListsWhatCameAndDoneTakesIt) {
  const Case& c = GetParam();
  oxisim::Config config = Night(c.model);
  if (c.fault) c.fault(config);
  if (c.failingRequestsFrom >= 0) com.requestsLeft = c.failingRequestsFrom;
  Start(std::move(config), c.via);
  ASSERT_TRUE(RunUntilDone());

  // The end's messages, nothing else ("Connect succeed! Total N Frames!" is text).
  const std::vector<int> shown = Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown_.shown.front().text.rfind("Connect succeed! Total", 0), 0u);
  EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.end()), c.messages);

  // What came before the end is listed, ID by ID.
  const std::vector<oxisim::Samples> expected = Expected(c.framesStored);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recordings::g_idSampleCount[i], static_cast<std::int32_t>(expected[i].size()))
        << "ID " << i + 1;
    char line[32];
    std::snprintf(line, sizeof line, "ID %3d ", static_cast<int>(i + 1));
    if (!expected[i].empty()) lines.push_back(line);
  }
  ASSERT_EQ(view.lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(view.lines[i].rfind(lines[i], 0), 0u) << view.lines[i];
  // Sample by sample as the device sent them: none lost, none twice.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::span<const recordings::SampleRecord> got(
        recordings::g_idSamples[i].get(), static_cast<std::size_t>(recordings::g_idSampleCount[i]));
    EXPECT_TRUE(testdevice::SameRecording(got, expected[i])) << "ID " << i + 1;
  }
  EXPECT_FALSE(com.IsOpen());
  EXPECT_EQ(view.buttons.startText, res::str::kTextDone);

  // The port was closed after two stops (which a vanished link cannot
  // carry); the bytes the program sent.
  const bool vanished = sim->LinkClosed();
  EXPECT_EQ(vanished, config_.frames.closeAfter.has_value());
  EXPECT_EQ(Packets(device::CMD_STOP).size(), vanished ? 0u : 2u);
  for (const auto& p : device->log().Packets()) EXPECT_TRUE(p.checksumOk);
  if (!vanished) {
    EXPECT_EQ(device->log().Packets().back().command(), device::CMD_STOP);
  }
  // Only model 3 on the serial link sends the frame index low byte first.
  const bool lowFirst = c.via == Via::Pty && c.model == 3;
  const auto requests = Packets(device::CMD_READ_FRAME);
  std::uint32_t next = 0;
  for (const auto& p : requests) {
    const std::uint32_t index = lowFirst ? (p.p2() << 8 | p.p1()) : (p.p1() << 8 | p.p2());
    // Each request asks for the next frame or again for the one awaited.
    EXPECT_TRUE(index == next || index + 1 == next) << index << " after " << next;
    if (index == next) ++next;
    if (c.via == Via::Pty) {
      EXPECT_EQ(p.baud, config_.baud);
    }
  }
  if (c.framesStored < 0) {
    EXPECT_EQ(next, device->FrameCount());
  }

  // "Done" takes the first ID listed, in the order the model asks for.
  if (view.lines.empty()) return;
  view.selected = 0;
  session->OnStart();
  EXPECT_EQ(view.endedWithTrend, 1);
  const oxisim::Samples& first = expected.front();
  ASSERT_EQ(recordings::g_sampleCount, static_cast<std::int32_t>(first.size()));
  // These models send an ID newest sample first, so "Done" copies it in
  // reverse of the order it came in.
  const bool reverse = NewestFirst(c.model);
  for (std::size_t i = 0; i < first.size(); i += 37)
    testdevice::ExpectSample(recordings::g_samples[i], first[reverse ? first.size() - 1 - i : i]);
  // Whatever order the model sends, the recording shown runs forward in time.
  for (std::int32_t i = 1; i < recordings::g_sampleCount; ++i) {
    const auto& a = recordings::g_samples[i - 1];
    const auto& b = recordings::g_samples[i];
    ASSERT_LE(std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second),
              std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second))
        << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Oxisim, DownloadEnds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The user ends the download: the workers stop and say nothing, the device
// gets its two stops, the port closes.
class UserEnds : public OxisimCapture, public ::testing::WithParamInterface<bool> {};

TEST_P(UserEnds, MidDownloadStopsTheWorkersAndClosesThePort) {
  const bool cancel = GetParam();
  oxisim::Config config = Night(2);
  config.pace = true;  // real transfer times, so the download is still running
  Start(std::move(config), Via::Pty);
  ASSERT_TRUE(RunUntilProgress(2));
  const std::size_t stopsBefore = Packets(device::CMD_STOP).size();
  if (cancel) {
    session->OnCancelButton();
    EXPECT_EQ(view.endedCancelled, 1);
    EXPECT_EQ(recordings::g_linkMode, 1);
  } else {
    session->OnStop();
    EXPECT_TRUE(view.buttons.start);
    EXPECT_FALSE(view.buttons.stop);
  }
  EXPECT_FALSE(session->Downloading());
  EXPECT_FALSE(com.IsOpen());
  EXPECT_TRUE(device->log().WaitFor(device::CMD_STOP, stopsBefore + 2, seconds(5)));
  EXPECT_EQ(Packets(device::CMD_STOP).size(), stopsBefore + 2);
  // Nothing of the stopped download is shown or listed afterwards.
  while (auto event = queue.WaitNext(milliseconds(200))) session->Handle(*event);
  EXPECT_EQ(shown_.shown.size(), 1u);  // the connect message only
  EXPECT_TRUE(view.lines.empty());
  EXPECT_LT(device->log().Packets().size(), 30u);  // no request after the stops
}

INSTANTIATE_TEST_SUITE_P(Oxisim, UserEnds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Cancel" : "Stop"; });

// A device that was off at the first Start (both its information requests go
// unanswered) and is on at the second: the second search begins at the port
// in DefaultCOM again, not at the first search's last name.
TEST_F(OxisimCapture, StartAgainProbesTheConfiguredPortFirst) {
  oxisim::Config config = Night(2);
  config.replies[device::CMD_DEVICE_INFO].silentTimes = 2;
  Start(std::move(config), Via::Pty);
  EXPECT_EQ(Shown(), std::vector<int>{res::str::kMsgNoDevice});
  ASSERT_EQ(Packets(device::CMD_DEVICE_INFO).size(), 2u);
  EXPECT_FALSE(com.IsOpen());

  session->OnStart();
  ASSERT_TRUE(session->Downloading());
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(Packets(device::CMD_DEVICE_INFO).size(), 3u);
  for (std::size_t i = 0; i < config_.ids.size(); ++i)
    EXPECT_EQ(recordings::g_idSampleCount[i], static_cast<std::int32_t>(config_.ids[i].size()));
}

TEST_F(OxisimCapture, ADeviceWithNoRecordsSaysNoData) {
  oxisim::Config config = Night(2);
  config.ids.clear();
  Start(std::move(config), Via::Pty);
  EXPECT_EQ(Shown(), std::vector<int>{res::str::kMsgNoData});
  EXPECT_FALSE(session->Downloading());
  EXPECT_EQ(Packets(device::CMD_READ_FRAME).size(), 0u);
  EXPECT_EQ(Packets(device::CMD_STOP).size(), 2u);
  EXPECT_FALSE(com.IsOpen());
}

}  // namespace
