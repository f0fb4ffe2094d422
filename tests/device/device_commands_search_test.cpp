// The searches of the clock and delete commands against the simulator's
// oximeter: which ports are opened at which rate, what is sent, what is
// shown, and what is left behind (DefaultCOM, the current port, the port).
// The device here does not acknowledge the clock or delete commands, so
// every exchange that gets that far ends in its error message; whole runs
// with acknowledgements are in the simulator tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/device_commands.h"
#include "tests/device/capture_rig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Opened = std::pair<std::string, std::uint32_t>;

class NotedBox final : public device::DeletingBox {
 public:
  void Show() override { ++shown; }
  void Close() override { ++closed; }
  int shown = 0, closed = 0;
};

class CommandSearch : public testdevice::CaptureRig {
 protected:
  // The session as the capture dialog holds it when the command starts.
  device::DeviceCommands& Commands(const std::string& current, std::vector<std::string> cp210 = {},
                                   std::vector<std::string> other = {}) {
    device::DeviceSearch& s = Session().Search();
    s.m_strDefaultCom = current;
    s.m_cp210Ports = std::move(cp210);
    s.m_otherPorts = std::move(other);
    commands = std::make_unique<device::DeviceCommands>(s, ackPauses, box);
    return *commands;
  }
  std::vector<Opened> Opens() {
    std::vector<Opened> out;
    for (const auto& o : dev.Opens()) out.emplace_back(o.name, o.baud);
    return out;
  }
  std::vector<std::uint8_t> Commands() {
    std::vector<std::uint8_t> out;
    for (const Bytes& p : dev.Received()) out.push_back(p[2]);
    return out;
  }
  // The device: on `port`, with data unless told otherwise.
  void DeviceOn(const std::string& port, std::set<std::string> present) {
    dev.presentPorts = std::move(present);
    dev.devicePort = port;
    dev.LoadSamples(testdevice::Night(3, 4), 2);
    dev.NeverAcknowledges();
  }

  testdevice::NotedPauses ackPauses;
  NotedBox box;
  std::unique_ptr<device::DeviceCommands> commands;
};

std::vector<Opened> ScanUpTo(int last, std::uint32_t workingBaud) {
  std::vector<Opened> out;
  for (int n = 1; n <= last; ++n) out.emplace_back("COM" + std::to_string(n), 4800);
  out.emplace_back("COM" + std::to_string(last), workingBaud);
  return out;
}

TEST_F(CommandSearch, ClockFoundOnlyByTheScan) {
  DeviceOn("COM5", {"COM5"});
  Commands("").OnSetDateAndTime(device::DateTimeFields{2024, 12, 19, 13, 45, 30});
  EXPECT_EQ(Opens(), ScanUpTo(5, 115200));
  // The set command goes out at the device's own rate on COM5; the device
  // does not acknowledge it, so the second half never goes out. The scan
  // stops the device before the message; the command's own stop at the end
  // finds the port closed and sends nothing.
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xFD, 0xF7, 0xF3, 0xF3}));
  EXPECT_EQ(dev.Received()[1], (Bytes{0x55, 0xAA, 0xF7, 0x18, 0xCF, 0xDE}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{217}));
  EXPECT_NE(Settings().find("DefaultCOM=COM5"), std::string::npos);
  EXPECT_EQ(session->Search().m_strDefaultCom, "COM5");
  EXPECT_FALSE(dev.PortOpen());
}

TEST_F(CommandSearch, DeleteFoundOnlyByTheScan) {
  DeviceOn("COM5", {"COM5"});
  Commands("").OnDeleteData(3, device::DELETE_TYPE_SPO2_PR);
  EXPECT_EQ(Opens(), ScanUpTo(5, 115200));
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xFD, 0xFE, 0xF4, 0xF3, 0xF3}));
  EXPECT_EQ(dev.Received()[2], (Bytes{0x55, 0xAA, 0xF4, 0x10, 0x03, 0x07}));
  // No acknowledgement: eleven reads a second apart, the box shown meanwhile.
  EXPECT_EQ(ackPauses.noted, std::vector<std::chrono::milliseconds>(11, std::chrono::seconds(1)));
  EXPECT_EQ(box.shown, 1);
  EXPECT_EQ(box.closed, 1);
  EXPECT_EQ(ShownIds(), (std::vector<int>{221}));
  EXPECT_NE(Settings().find("DefaultCOM=COM5"), std::string::npos);
  EXPECT_FALSE(dev.PortOpen());
}

TEST_F(CommandSearch, NothingAnswersAnywhere) {
  // Every candidate is tried and shows 119 at the end; the last port that
  // opened without an answer is not left open.
  struct Case {
    const char* what;
    std::function<void(device::DeviceCommands&)> run;
    std::vector<std::uint8_t> sent;  // on COM2, which opens but stays silent
  };
  // COM2 opens twice, from the list and in the scan; each time the unanswered
  // information request goes out once more.
  const Case cases[] = {
      {"clock",
       [](auto& c) {
         c.OnSetDateAndTime(device::DateTimeFields{2024, 1, 1, 0, 0, 0});
       },
       {0xFD, 0xFD, 0xFD, 0xFD}},
      {"delete", [](auto& c) { c.OnDeleteData(0, 0); }, {0xFD, 0xFD, 0xFD, 0xFD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.reset();
    dev.Reset();
    shown_.shown.clear();
    DeviceOn("none", {"COM2"});
    c.run(Commands("", {"CP210x USB to UART Bridge (COM2)"}));
    EXPECT_EQ(Opens().size(), 1u + 255u);
    EXPECT_EQ(Commands(), c.sent);
    EXPECT_EQ(ShownIds(), (std::vector<int>{119}));
    EXPECT_FALSE(dev.PortOpen());
    EXPECT_EQ(session->Search().m_strDefaultCom, "COM255");
    EXPECT_EQ(Settings().find("DefaultCOM"), std::string::npos);
  }
}

TEST_F(CommandSearch, AListEntryWithoutAPortNamePreventsTheScan) {
  struct Case {
    const char* what;
    std::function<void(device::DeviceCommands&)> run;
  };
  const Case cases[] = {
      {"clock",
       [](auto& c) {
         c.OnSetDateAndTime(device::DateTimeFields{2024, 1, 1, 0, 0, 0});
       }},
      {"delete", [](auto& c) { c.OnDeleteData(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.reset();
    dev.Reset();
    shown_.shown.clear();
    DeviceOn("COM5", {"COM5"});
    c.run(Commands("", {"CP210x USB to UART Bridge (COM4)"}, {"Serial port without a name"}));
    // COM4 is tried; the nameless entry stops the search there, silently.
    EXPECT_EQ(Opens(), (std::vector<Opened>{{"COM4", 4800}}));
    EXPECT_TRUE(dev.Received().empty());
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(session->Search().m_strDefaultCom, "");
  }
}

TEST_F(CommandSearch, TheScanTriesBluetoothPortsToo) {
  // Unlike the connect search, a Bluetooth serial port among the scan's
  // names is tried like any other.
  DeviceOn("COM3", {"COM3"});
  device::DeviceCommands& c = Commands("");
  session->Search().m_btPorts = {"Standard Serial over Bluetooth link (COM3)"};
  c.OnDeleteData(0, 0);
  EXPECT_EQ(Opens(), ScanUpTo(3, 115200));
  EXPECT_EQ(dev.CountReceived(0xF4), 1);
}

TEST_F(CommandSearch, NoDataMeansNoDeleteCommand) {
  DeviceOn("COM3", {"COM3"});
  dev.device.frameCount = 0;
  Commands("COM3").OnDeleteData(0, 0);
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xFD, 0xFE, 0xF3, 0xF3}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{144}));
  EXPECT_EQ(box.shown, 0);
  // The current port answered: the exchange still remembers it.
  EXPECT_NE(Settings().find("DefaultCOM=COM3"), std::string::npos);
  EXPECT_FALSE(dev.PortOpen());
}

TEST_F(CommandSearch, RejectedCountsEndWithoutADeleteCommand) {
  DeviceOn("COM3", {"COM3"});
  dev.ReplyHeader(oxisim::kCmdRecordCounts, {0x55, 0xAA, 0x01, 0xFF, 0xFE});
  Commands("COM3").OnDeleteData(0, 0);
  // The counts exchange stops the device and closes the port itself.
  EXPECT_EQ(dev.CountReceived(0xF4), 0);
  EXPECT_EQ(dev.CountReceived(0xF3), 2);
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_FALSE(dev.PortOpen());
}

TEST_F(CommandSearch, CancelAndRefusedDates) {
  DeviceOn("COM3", {"COM3"});
  // Cancel in the delete dialog: nothing at all.
  Commands("COM3");
  EXPECT_TRUE(Opens().empty());
  // Cancel in the date-and-time dialog: no port is opened, but the capture
  // dialog is still stopped (its buttons and progress reset).
  view.progress.clear();
  commands->OnSetDateAndTime(std::nullopt);
  EXPECT_TRUE(Opens().empty());
  EXPECT_TRUE(dev.Received().empty());
  EXPECT_EQ(view.progress, (std::vector<int>{0}));
  EXPECT_TRUE(ShownIds().empty());
  // A date the clock word cannot carry: refused, nothing opened, still stopped.
  view.progress.clear();
  commands->OnSetDateAndTime(device::DateTimeFields{2064, 1, 1, 0, 0, 0});
  EXPECT_TRUE(Opens().empty());
  EXPECT_EQ(view.progress, (std::vector<int>{0}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{117}));
}

TEST_F(CommandSearch, BluetoothLinkDown) {
  recordings::g_linkMode = 0;
  DeviceOn("COM3", {"COM3"});
  dev.btConnected = false;
  Commands("COM3").OnDeleteData(0, 0);
  commands->OnSetDateAndTime(device::DateTimeFields{2024, 1, 1, 0, 0, 0});
  EXPECT_TRUE(dev.Received().empty());
  EXPECT_TRUE(Opens().empty());
  EXPECT_TRUE(ShownIds().empty());
}

TEST_F(CommandSearch, BluetoothDeleteWithoutAcknowledgement) {
  recordings::g_linkMode = 0;
  DeviceOn("none", {});
  dev.LoadSamples(testdevice::Night(3, 4), 2);
  Commands("").OnDeleteData(128, 0);
  EXPECT_TRUE(Opens().empty());
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xFD, 0xFE, 0xF4, 0xF3, 0xF3}));
  EXPECT_EQ(dev.Received()[2], (Bytes{0x55, 0xAA, 0xF4, 0x00, 0x80, 0x74}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{221}));
  EXPECT_EQ(Settings().find("DefaultCOM"), std::string::npos);
}

// The clock's first half is acknowledged, its second half cannot be
// written: the serial link shows its write error before the clock's own.
TEST_F(CommandSearch, ClockSecondHalfThatCannotBeWritten) {
  struct Case {
    int linkMode;
    std::vector<int> messages;
  };
  for (const Case& c : {Case{1, {133, 217}}, Case{0, {217}}}) {
    SCOPED_TRACE(c.linkMode);
    session.reset();
    dev.Reset();
    shown_.shown.clear();
    recordings::g_linkMode = c.linkMode;
    DeviceOn("COM3", {"COM3"});
    dev.device.replies[oxisim::kCmdSetTime1].silentTimes = 0;
    dev.failWritesOf[oxisim::kCmdSetTime2] = 0;
    Commands("COM3").OnSetDateAndTime(device::DateTimeFields{2024, 12, 19, 13, 45, 30});
    EXPECT_EQ(dev.CountReceived(0xF7), 1);
    EXPECT_EQ(ShownIds(), c.messages);
    EXPECT_FALSE(dev.PortOpen());
  }
}

}  // namespace
