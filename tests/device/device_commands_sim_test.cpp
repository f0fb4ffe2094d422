// Whole clock and delete commands through the real serial port on a
// pseudo-terminal and through the Bluetooth library's test transport, each
// against the simulated oximeter: the bytes on the wire and the rate they
// went out at, the messages, the device's state afterwards, and that no
// port is left open.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bluetooth/BlueToothIO.h"
#include "device/bluetooth_library.h"
#include "device/ccom_port.h"
#include "device/device_commands.h"
#include "platform/messages.h"
#include "tests/device/capture_rig.h"
#include "tests/support/temp_dir.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/night.h"
#include "tools/oxisim/simulator.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// The delete acknowledgement wait at a twentieth of its pace: the eleven
// reads still happen, in about half a second.
class QuickAckPauses final : public device::Pauses {
 public:
  void Sleep(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d / 20); }
};

// Counts calls instead of opening a window, so a test can check that the box came up only when a
// delete packet went out and was closed again.
class NotedBox final : public device::DeletingBox {
 public:
  void Show() override { ++shown; }
  void Close() override { ++closed; }
  int shown = 0, closed = 0;
};

// A packet is 0x55 0xAA, a command, two parameter bytes and a check byte, the low byte of the sum
// of the three before it. With zero parameters that equals the command, as in these three.
const Bytes kInfo{0x55, 0xAA, 0xFD, 0x00, 0x00, 0xFD};
const Bytes kCounts{0x55, 0xAA, 0xFE, 0x00, 0x00, 0xFE};
const Bytes kStop{0x55, 0xAA, 0xF3, 0x00, 0x00, 0xF3};
// 2024-12-19 13:45:30 in two halves.
const Bytes kTime1{0x55, 0xAA, 0xF7, 0x18, 0xCF, 0xDE};
// The check sum passes one byte here: 0xF8 + 0xD6 + 0x7A = 0x248, of which 0x48 is kept.
const Bytes kTime2{0x55, 0xAA, 0xF8, 0xD6, 0x7A, 0x48};
const device::DateTimeFields kWhen{2024, 12, 19, 13, 45, 30};

// A simulated oximeter holding five minutes of ID 3.
oxisim::Config DeviceWithData() {
  oxisim::Config c;
  c.groupsPerFrame = 16;
  c.ids.push_back(oxisim::GenerateNight(7, 3, {2026, 12, 20, 22, 30, 0}, 300).samples);
  return c;
}

// One oximeter on its own pseudo-terminal. Test and simulator share the device, so its log and
// clock can be read while the simulator runs. Keep the struct alive for as long as its port is
// checked.
struct Simulated {
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::Simulator> sim;
  std::string port;  // "pts/N" on the serial link

  static Simulated OnPty(oxisim::Config config) {
    Simulated s;
    s.device = std::make_shared<oxisim::Device>(std::move(config));
    oxisim::Pty pty = oxisim::Pty::Open();
    // The name is taken first, since the next line moves the terminal into the simulator.
    s.port = pty.name();
    s.sim = std::make_unique<oxisim::Simulator>(s.device, std::move(pty));
    return s;
  }
  // What the host sent, whole packets in order, once `stops` stop packets came.
  std::vector<Bytes> Sent(std::size_t stops = 0) const {
    // A command can return before the simulator has read its last bytes, hence the wait of up to
    // three seconds. Its outcome is not checked: after a timeout the list is short and the
    // caller's comparison fails.
    device->log().WaitFor(0xF3, stops, 3s);
    std::vector<Bytes> out;
    for (const auto& p : device->log().Packets()) out.emplace_back(p.bytes.begin(), p.bytes.end());
    return out;
  }
  // Does no waiting of its own: call it after Sent(2), so that entry k is the rate of packet k in
  // that list.
  std::vector<unsigned> Bauds() const {
    std::vector<unsigned> out;
    for (const auto& p : device->log().Packets()) out.push_back(p.baud);
    return out;
  }
};

// Joins the commands to a whole session, in a temporary working directory and with messages
// recorded instead of shown. Several members are built from ones declared above them, so their
// order must be kept.
class CommandRun : public ::testing::Test {
 protected:
  // The mode has to come in as an argument: the members, the session among them, are built before
  // this body or a derived SetUp runs, so choosing the link there would be too late.
  explicit CommandRun(device::LinkMode mode = device::LinkMode::Serial)
      : chosen_(mode), cwd_(dir_.path()), messages_(shown_) {
    // These globals outlive a test, so they are set here to the same values whatever ran before.
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 0;
    device::g_deviceBaud = 0;
  }
  ~CommandRun() override {
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }

  std::vector<int> ShownIds() const { return shown_.StringIds(); }
  std::string Settings() const { return testsupport::ReadFile(dir_.File("Pulvane-KR-KRZ.ini")); }
  // No port is held: the device's port opens again at once.
  static bool PortFree(const std::string& port) {
    // A port object of its own does the opening, apart from the fixture's com, and closes again so
    // that the check leaves nothing open. The simulator must still be running, or there is no port
    // to open.
    device::CcomSerialPort again;
    const bool opened = again.Open(port, 115200);
    again.Close();
    return opened;
  }
  // The port lists hold display names with the port in brackets, from which the search has to take
  // it. An entry without brackets counts as nameless.
  std::string FriendlyCp210(const std::string& port) {
    return "CP210x USB to UART Bridge (" + port + ")";
  }

  // The session below takes its link from the mode when it is built.
  struct ChosenLink {
    explicit ChosenLink(device::LinkMode mode) { device::SelectLinkMode(mode); }
  } chosen_;
  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_;
  platform::RecordingMessageSink shown_;
  platform::ScopedMessageSink messages_;

  device::CcomSerialPort com;
  device::BlueToothIoLibrary bluetooth;
  device::RealPauses pauses;
  QuickAckPauses quickAck;
  testdevice::FakeView view;
  device::DownloadEventQueue queue;
  device::CaptureSession session{com, bluetooth, pauses, view, queue};
  NotedBox box;
  // Only the commands get the quickened pauses; the session was given real ones. They work on the
  // session's own search, so ports that a test sets there are the ones the commands try.
  device::DeviceCommands commands{session.Search(), quickAck, box};
};

TEST_F(CommandRun, ClockOnTheCurrentPort) {
  Simulated dev = Simulated::OnPty(DeviceWithData());
  session.Search().m_strDefaultCom = dev.port;
  session.Search().m_cp210Ports = {FriendlyCp210("ttyUSB97")};  // never reached
  commands.OnSetDateAndTime(kWhen);
  EXPECT_EQ(dev.Sent(2), (std::vector<Bytes>{kInfo, kTime1, kTime2, kStop, kStop}));
  // The information request goes out at 4800 and the packets after its reply at 115200.
  EXPECT_EQ(dev.Bauds(), (std::vector<unsigned>{4800, 115200, 115200, 115200, 115200}));
  // 116 reports the clock as set and 217 that it was not; 220 and 221 are the same pair for a
  // deletion.
  EXPECT_EQ(ShownIds(), (std::vector<int>{116}));
  EXPECT_EQ(dev.device->clock(), (oxisim::Clock{2024, 12, 19, 13, 45, 30}));
  EXPECT_NE(Settings().find("DefaultCOM=" + dev.port), std::string::npos);
  EXPECT_FALSE(com.IsOpen());
  EXPECT_TRUE(PortFree(dev.port));
}

TEST_F(CommandRun, BothCommandsPassOverASilentPort) {
  struct Case {
    const char* what;
    std::function<void(device::DeviceCommands&)> run;
    std::vector<Bytes> sent;
    int message;
  };
  const Case cases[] = {
      {"clock",
       [](auto& c) { c.OnSetDateAndTime(kWhen); },
       {kInfo, kTime1, kTime2, kStop, kStop},
       116},
      {"delete",
       [](auto& c) { c.OnDeleteData(0, 0); },
       {kInfo, kCounts, {0x55, 0xAA, 0xF4, 0x00, 0x00, 0xF4}, kStop, kStop},
       220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.shown.clear();
    oxisim::Config quiet = DeviceWithData();
    quiet.replies[0xFD].silentTimes = oxisim::kAlways;
    Simulated silent = Simulated::OnPty(quiet);
    Simulated dev = Simulated::OnPty(DeviceWithData());
    // The previous case left its own port here, which is gone by now, and the search would start
    // with it.
    session.Search().m_strDefaultCom.clear();
    // The silent port is in one list and the answering one in the other, so the search has to
    // cross from the first to the second.
    session.Search().m_cp210Ports = {FriendlyCp210(silent.port)};
    session.Search().m_otherPorts = {"USB Serial Device (" + dev.port + ")"};
    c.run(commands);
    // The request goes out twice before a port is given up.
    EXPECT_EQ(silent.Sent(), (std::vector<Bytes>{kInfo, kInfo}));
    EXPECT_EQ(dev.Sent(2), c.sent);
    EXPECT_EQ(ShownIds(), (std::vector<int>{c.message}));
    EXPECT_EQ(session.Search().m_strDefaultCom, dev.port);
    EXPECT_NE(Settings().find("DefaultCOM=" + dev.port), std::string::npos);
    EXPECT_TRUE(PortFree(silent.port));
    EXPECT_TRUE(PortFree(dev.port));
  }
}

TEST_F(CommandRun, TheFirstPortThatAnswersEndsTheSearch) {
  // Whatever the outcome on the port that answered, no later candidate is opened.
  struct Case {
    const char* what;
    std::uint8_t faulty;  // a command the device leaves unacknowledged, 0 for none
    std::function<void(device::DeviceCommands&)> run;
    int message;
  };
  const Case cases[] = {
      {"clock set", 0, [](auto& c) { c.OnSetDateAndTime(kWhen); }, 116},
      {"clock not acknowledged", 0xF7, [](auto& c) { c.OnSetDateAndTime(kWhen); }, 217},
      {"deleted", 0, [](auto& c) { c.OnDeleteData(0, 0); }, 220},
      {"deletion not acknowledged", 0xF4, [](auto& c) { c.OnDeleteData(0, 0); }, 221},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.shown.clear();
    oxisim::Config config = DeviceWithData();
    if (c.faulty != 0) config.replies[c.faulty].silentTimes = oxisim::kAlways;
    Simulated dev = Simulated::OnPty(config);
    Simulated next = Simulated::OnPty(DeviceWithData());
    session.Search().m_strDefaultCom.clear();
    // The second port would answer as well, so a search that went on past the first would leave
    // bytes in its log.
    session.Search().m_cp210Ports = {FriendlyCp210(dev.port), FriendlyCp210(next.port)};
    session.Search().m_otherPorts.clear();
    c.run(commands);
    EXPECT_EQ(ShownIds(), (std::vector<int>{c.message}));
    EXPECT_EQ(dev.Sent(2).back(), kStop);
    // Bytes could still be on their way to the log; without this pause, finding it empty would
    // prove little.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(next.device->log().RawBytes().empty());
    EXPECT_EQ(session.Search().m_strDefaultCom, dev.port);
    EXPECT_TRUE(PortFree(dev.port));
  }
}

TEST_F(CommandRun, NoDeviceAnywhereLeavesNoPortOpen) {
  struct Case {
    const char* what;
    std::function<void(device::DeviceCommands&)> run;
  };
  const Case cases[] = {
      {"clock", [](auto& c) { c.OnSetDateAndTime(kWhen); }},
      {"delete", [](auto& c) { c.OnDeleteData(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.shown.clear();
    oxisim::Config quiet = DeviceWithData();
    quiet.replies[0xFD].silentTimes = oxisim::kAlways;
    Simulated silent = Simulated::OnPty(quiet);
    session.Search().m_strDefaultCom = silent.port;
    session.Search().m_cp210Ports.clear();
    session.Search().m_otherPorts.clear();
    c.run(commands);
    // The current port is asked twice too. With both lists empty there is nowhere else to look,
    // which gives message 119 and COM255 as the port.
    EXPECT_EQ(silent.Sent(), (std::vector<Bytes>{kInfo, kInfo}));
    EXPECT_EQ(ShownIds(), (std::vector<int>{119}));
    EXPECT_EQ(session.Search().m_strDefaultCom, "COM255");
    EXPECT_FALSE(com.IsOpen());
    EXPECT_TRUE(PortFree(silent.port));

    // A nameless list entry prevents the scan: the search ends silently with
    // the silent port the last one opened, and that port is not kept open.
    shown_.shown.clear();
    session.Search().m_strDefaultCom = silent.port;
    session.Search().m_cp210Ports = {"CP210x USB to UART Bridge"};
    c.run(commands);
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(session.Search().m_strDefaultCom, "");
    EXPECT_FALSE(com.IsOpen());
    EXPECT_TRUE(PortFree(silent.port));
  }
}

TEST_F(CommandRun, ClockAcknowledgementFaults) {
  struct Case {
    const char* what;
    std::uint8_t command;
    oxisim::ReplyFault fault;
    std::vector<Bytes> sent;
    int message;
  };
  oxisim::ReplyFault none, wrong, split, late;
  none.silentTimes = oxisim::kAlways;
  // This is the status that acknowledges a deletion, as 0xFFF9 in DeleteOutcomes is the clock's. A
  // reply with the other command's status has to count as no acknowledgement.
  wrong.status = 0xFFFA;
  split.pieces = 2;
  split.pieceGap = 15ms;
  late.delay = 400ms;  // after the six reads of the collection
  // If the first half fails, the second is not sent. Whichever half fails, two stops follow and
  // the message is 217.
  const Case cases[] = {
      {"first half unacknowledged", 0xF7, none, {kInfo, kTime1, kStop, kStop}, 217},
      {"first half, the delete status", 0xF7, wrong, {kInfo, kTime1, kStop, kStop}, 217},
      {"first half too late", 0xF7, late, {kInfo, kTime1, kStop, kStop}, 217},
      {"second half unacknowledged", 0xF8, none, {kInfo, kTime1, kTime2, kStop, kStop}, 217},
      {"both split over reads", 0xF7, split, {kInfo, kTime1, kTime2, kStop, kStop}, 116},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.shown.clear();
    oxisim::Config config = DeviceWithData();
    config.replies[c.command] = c.fault;
    // The row names 0xF7 alone, but its label promises both halves, so the reply to 0xF8 is split
    // as well.
    if (c.fault.pieces > 1) config.replies[0xF8] = c.fault;
    Simulated dev = Simulated::OnPty(config);
    session.Search().m_strDefaultCom = dev.port;
    commands.OnSetDateAndTime(kWhen);
    EXPECT_EQ(dev.Sent(2), c.sent);
    EXPECT_EQ(ShownIds(), (std::vector<int>{c.message}));
    EXPECT_TRUE(PortFree(dev.port));
  }
}

TEST_F(CommandRun, DeleteOutcomes) {
  struct Case {
    const char* what;
    bool data;
    oxisim::ReplyFault fault;
    std::vector<Bytes> sent;
    int message;
    int boxShown;
  };
  // The check byte is 0xF4 + 0x10 + 0x03 = 0x107, cut to 0x07.
  const Bytes del{0x55, 0xAA, 0xF4, 0x10, 0x03, 0x07};  // ID 3, SpO2&Pr
  oxisim::ReplyFault good, none, wrong, split, late, stray;
  none.silentTimes = oxisim::kAlways;
  wrong.status = 0xFFF9;
  split.pieces = 4;
  // Four pieces have three gaps, so the last one comes about 180 ms after the first; the late
  // reply below takes 250 ms. Both fit in the half second of the quickened wait, and a much
  // shorter one would miss them.
  split.pieceGap = 60ms;
  late.delay = 250ms;
  stray.stray = {0x00};  // the acknowledgement no longer starts the reply
  // The box is expected once whenever a delete packet goes out, acknowledged or not. Without data
  // the command ends after the counts: no 0xF4, no box, message 144.
  const Case cases[] = {
      {"acknowledged", true, good, {kInfo, kCounts, del, kStop, kStop}, 220, 1},
      {"no acknowledgement", true, none, {kInfo, kCounts, del, kStop, kStop}, 221, 1},
      {"the clock's status", true, wrong, {kInfo, kCounts, del, kStop, kStop}, 221, 1},
      {"a byte before it", true, stray, {kInfo, kCounts, del, kStop, kStop}, 221, 1},
      {"split over reads", true, split, {kInfo, kCounts, del, kStop, kStop}, 220, 1},
      {"late", true, late, {kInfo, kCounts, del, kStop, kStop}, 220, 1},
      {"no data", false, good, {kInfo, kCounts, kStop, kStop}, 144, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown_.shown.clear();
    // The assignment resets the counters in place, in the same object that commands was given.
    box = NotedBox();
    oxisim::Config config = c.data ? DeviceWithData() : oxisim::Config{};
    config.replies[0xF4] = c.fault;
    Simulated dev = Simulated::OnPty(config);
    session.Search().m_strDefaultCom = dev.port;
    commands.OnDeleteData(3, device::DELETE_TYPE_SPO2_PR);
    const std::vector<Bytes> sent = dev.Sent(2);
    EXPECT_EQ(sent, c.sent);
    // Index 2 is the delete packet, or the first stop when there is no data. The guard keeps a
    // short list, already reported above, from being read past its end.
    if (sent.size() > 2) {
      EXPECT_EQ(dev.Bauds()[2], 115200u);
    }
    EXPECT_EQ(ShownIds(), (std::vector<int>{c.message}));
    EXPECT_EQ(box.shown, c.boxShown);
    EXPECT_EQ(box.closed, c.boxShown);
    EXPECT_TRUE(PortFree(dev.port));
  }
}

TEST_F(CommandRun, DeleteAcknowledgedLateInRealTime) {
  // The whole wait at its own pace: an acknowledgement nine seconds after
  // the command still counts.
  device::RealPauses realAck;
  device::DeviceCommands paced(session.Search(), realAck, box);
  oxisim::Config config = DeviceWithData();
  config.replies[0xF4].delay = 9s;
  Simulated dev = Simulated::OnPty(config);
  session.Search().m_strDefaultCom = dev.port;
  const auto started = std::chrono::steady_clock::now();
  paced.OnDeleteData(0, 0);
  // The lower bound shows that the pauses were real: at the quickened pace the wait would be over
  // in about half a second, long before this acknowledgement.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_EQ(ShownIds(), (std::vector<int>{220}));
  EXPECT_EQ(dev.device->SampleCount(3), 0u);
}

TEST_F(CommandRun, CancelledClockSendsNothingOnTheSerialLink) {
  Simulated dev = Simulated::OnPty(DeviceWithData());
  session.Search().m_strDefaultCom = dev.port;
  // An empty value stands for a cancelled dialog. On the serial link the stops are left out as
  // well, unlike on Bluetooth.
  commands.OnSetDateAndTime(std::nullopt);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(dev.device->log().RawBytes().empty());
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_FALSE(dev.device->clock().has_value());
}

// --- The Bluetooth library's test transport -----------------------------------

class BluetoothCommandRun : public CommandRun {
 protected:
  BluetoothCommandRun() : CommandRun(device::LinkMode::Bluetooth) {}
  // The order matters: the variable is set before mydlldlg connects, and the listener has existed
  // since the fixture was built, so the connection can be made before Accept picks it up.
  void SetUp() override {
    ::setenv("BLUETOOTHIO_TCP_PORT", std::to_string(listener.port()).c_str(), 1);
    ASSERT_EQ(mydlldlg(), 1);
    device = std::make_shared<oxisim::Device>(DeviceWithData());
    sim = std::make_unique<oxisim::Simulator>(device, listener.Accept(2000ms));
  }
  // The environment belongs to the whole process; left set, the variable would point later tests
  // at a listener that is gone.
  void TearDown() override { ::unsetenv("BLUETOOTHIO_TCP_PORT"); }

  std::vector<Bytes> Sent(std::size_t stops) const {
    device->log().WaitFor(0xF3, stops, 3s);
    std::vector<Bytes> out;
    for (const auto& p : device->log().Packets()) out.emplace_back(p.bytes.begin(), p.bytes.end());
    return out;
  }

  oxisim::TcpListener listener;
  // The name is also that of a namespace. Before :: the compiler ignores variables, so
  // device::DELETE_TYPE_ALL still works in these tests, while device-> means this member.
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::Simulator> sim;
};

TEST_F(BluetoothCommandRun, ClockSetAndStopped) {
  commands.OnSetDateAndTime(kWhen);
  EXPECT_EQ(Sent(2), (std::vector<Bytes>{kInfo, kTime1, kTime2, kStop, kStop}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{116}));
  EXPECT_EQ(device->clock(), (oxisim::Clock{2024, 12, 19, 13, 45, 30}));
  // The Bluetooth link has no port to remember.
  EXPECT_EQ(Settings().find("DefaultCOM"), std::string::npos);
}

TEST_F(BluetoothCommandRun, CancelledClockStillStopsTheDevice) {
  commands.OnSetDateAndTime(std::nullopt);
  // The link has been up since SetUp, so the stops can go out although no other packet did.
  EXPECT_EQ(Sent(2), (std::vector<Bytes>{kStop, kStop}));
  EXPECT_TRUE(ShownIds().empty());
}

TEST_F(BluetoothCommandRun, DeleteOneIdAcknowledged) {
  commands.OnDeleteData(3, device::DELETE_TYPE_ALL);
  EXPECT_EQ(Sent(2), (std::vector<Bytes>{
                         kInfo, kCounts, {0x55, 0xAA, 0xF4, 0x00, 0x03, 0xF7}, kStop, kStop}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{220}));
  EXPECT_EQ(device->SampleCount(3), 0u);
  EXPECT_EQ(box.shown, 1);
}

TEST_F(BluetoothCommandRun, DeleteUnacknowledged) {
  // The link from SetUp ends first. Then a device with the fault is made, mydlldlg connects anew
  // and the simulator takes that connection; Accept before mydlldlg would wait for one not yet
  // made.
  sim.reset();
  oxisim::Config config = DeviceWithData();
  config.replies[0xF4].silentTimes = oxisim::kAlways;
  device = std::make_shared<oxisim::Device>(config);
  ASSERT_EQ(mydlldlg(), 1);
  sim = std::make_unique<oxisim::Simulator>(device, listener.Accept(2000ms));
  commands.OnDeleteData(0, 0);
  EXPECT_EQ(Sent(2).size(), 5u);
  EXPECT_EQ(ShownIds(), (std::vector<int>{221}));
}

TEST_F(BluetoothCommandRun, LinkGoneSendsNothing) {
  sim.reset();  // the device hangs up
  // The host notices a closed connection a moment later; a command started at once could still
  // find the link up.
  std::this_thread::sleep_for(100ms);
  commands.OnDeleteData(0, 0);
  EXPECT_TRUE(ShownIds().empty());
  // The fixture holds the device too, so its log can be read after the simulator is gone.
  EXPECT_TRUE(device->log().RawBytes().empty());
}

}  // namespace
