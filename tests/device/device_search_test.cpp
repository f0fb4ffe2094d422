// The order in which the search tries ports, with friendly names fed in, and
// what it leaves behind: the connect state, the open port and DefaultCOM.
#include <gtest/gtest.h>

#include <algorithm>

#include "device/capture_settings.h"
#include "tests/device/capture_rig.h"

namespace {

using testdevice::CaptureRig;

// Fixture for runs of the connect search. Run() goes through a whole search, and the tests then
// compare the names opened, the connect state and the settings text. Whatever a test needs of the
// device or the port list has to be set before Run(), since the search is over when it returns.
class PortSearch : public CaptureRig {
 protected:
  // An empty argument writes nothing, so a settings file the test wrote itself stays as it is. The
  // frame count is forced to 3 because a count of 0 would end in CONNECT_NO_DATA.
  void Run(const std::string& defaultCom) {
    if (!defaultCom.empty()) WriteSettings("[setup]\r\nDefaultCOM=" + defaultCom + "\r\n");
    dev.device.frameCount = 3;
    // Read after the write above, so the search starts from the value just stored.
    Session().Search().m_strDefaultCom = device::ReadDefaultCom();
    session->Search().EnumeratePorts(ports);
    session->Search().ConnectDevice();
  }
  // The ports probed, in order: every open at the handshake rate.
  std::vector<std::string> Probed() {
    std::vector<std::string> names;
    // Opens() also holds attempts on ports that are not present, and the later open at 115200.
    // Filtering on 4800 leaves one name for each probe.
    for (const auto& o : dev.Opens())
      if (o.baud == 4800) names.push_back(o.name);
    return names;
  }
  // Both ends are included: Scan(1, 5) gives COM1 to COM5.
  static std::vector<std::string> Scan(int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back("COM" + std::to_string(n));
    return names;
  }
};

// The order expected is the current port, the CP210 entries, the other listed ports, then the scan
// upwards from COM1, stopping at the port that answers. With COM2 current, COM1 and a CP210 on
// COM4 listed, the probes are COM2, COM4, COM1.
TEST_F(PortSearch, CandidateOrder) {
  struct Case {
    const char* what;
    std::string defaultCom;
    std::vector<std::string> friendly;
    std::set<std::string> present;
    std::string devicePort;
    // Includes ports that could not be opened, such as COM2 when only COM1 and COM4 are present.
    std::vector<std::string> probed;
    std::string defaultComAfter;  // what the settings file holds afterwards
  };
  const Case cases[] = {
      {"current port answers",
       "COM9",
       {"CP210 USB to UART Bridge (COM3)"},
       {"COM3", "COM9"},
       "COM9",
       {"COM9"},
       "COM9"},
      {"a pseudo-terminal as current port",
       "pts/3",
       {"CP210 USB to UART Bridge (COM3)"},
       {"COM3", "pts/3"},
       "pts/3",
       {"pts/3"},
       "pts/3"},
      {"second CP210 entry",
       "",
       {"CP210 USB to UART Bridge (COM3)", "Communications Port (COM1)", "CP210 Bridge (COM4)"},
       {"COM1", "COM3", "COM4"},
       "COM4",
       {"COM3", "COM4"},
       "COM4"},
      {"other ports after the CP210 list",
       "COM2",
       {"Communications Port (COM1)", "CP210 Bridge (COM4)"},
       {"COM1", "COM4"},
       "COM1",
       {"COM2", "COM4", "COM1"},
       "COM1"},
      {"entry without a port name is passed over",
       "",
       {"Odd Port COM", "USB Serial (COM6)"},
       {"COM6"},
       "COM6",
       {"COM6"},
       "COM6"},
      {"scan when the lists are empty", "", {}, {"COM5"}, "COM5", Scan(1, 5), "COM5"},
      {"scan after the lists",
       "",
       {"Communications Port (COM1)"},
       {"COM1", "COM3"},
       "COM3",
       [] {
         auto s = Scan(1, 3);
         // The scan does not skip ports already tried from the list, so COM1 is probed twice:
         // COM1, COM1, COM2, COM3.
         s.insert(s.begin(), "COM1");
         return s;
       }(),
       "COM3"},
      {"scan passes over a Bluetooth port",
       "",
       {"Standard Serial over Bluetooth link (COM7)"},
       {"COM7", "COM8"},
       "COM8",
       [] {
         // COM7 is missing both as a listed entry and in the scan, which goes from COM6 to COM8.
         auto s = Scan(1, 6);
         s.push_back("COM8");
         return s;
       }(),
       "COM8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Destroying a session closes its port, so this comes before the device is reset for the next
    // case.
    session.reset();
    dev.Reset();
    // Cases with no current port write no file; without this, "second CP210 entry" would start
    // from the pts/3 stored by the case before it.
    std::filesystem::remove(dir_.File("Pulvane-KR-KRZ.ini"));
    ports.names = c.friendly;
    dev.presentPorts = c.present;
    dev.devicePort = c.devicePort;
    Run(c.defaultCom);
    EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_OK);
    EXPECT_EQ(Probed(), c.probed);
    EXPECT_EQ(device::ReadDefaultCom(), c.defaultComAfter);
    EXPECT_EQ(session->Search().m_strDefaultCom, c.devicePort);
    // Left open at the working rate for the download.
    EXPECT_TRUE(dev.PortOpen());
    EXPECT_EQ(dev.Opens().back().baud, 115200u);
  }
}

// The whole text is compared, so a rewrite that lost the trailing "; mine" line would show.
TEST_F(PortSearch, CurrentPortThatAnswersIsNotWrittenAgain) {
  WriteSettings("[setup]\r\nDefaultCOM=COM9\r\n; mine\r\n");
  const std::string before = Settings();
  dev.presentPorts = {"COM9"};
  dev.devicePort = "COM9";
  Run("");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_OK);
  EXPECT_EQ(Settings(), before);
}

TEST_F(PortSearch, NothingAnswersLeavesNoPortOpen) {
  ports.names = {"CP210 USB to UART Bridge (COM3)", "Communications Port (COM1)"};
  dev.presentPorts = {"COM1", "COM3", "COM12"};
  dev.devicePort = "";
  Run("");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_NO_DEVICE);
  EXPECT_FALSE(dev.PortOpen());
  // Two listed ports, then the scan of COM1 to COM255.
  EXPECT_EQ(Probed().size(), 2u + 255u);
  // Five opens succeed: COM3 and COM1 from the list, then COM1, COM3 and COM12 in the scan.
  EXPECT_EQ(dev.CountReceived(0xFD), 2 * 5);  // each port that opened was asked twice
}

// A port whose information reply fails is passed over, but a rejected counts reply stops the
// search, so COM4 is not probed.
TEST_F(PortSearch, RejectedCountsEndTheSearchThere) {
  ports.names = {"CP210 USB to UART Bridge (COM3)", "CP210 USB to UART Bridge (COM4)"};
  dev.presentPorts = {"COM3", "COM4"};
  dev.devicePort = "COM3";
  dev.ReplyHeader(oxisim::kCmdRecordCounts, {0x55, 0xAA, 0x01, 0xFF, 0xFE});
  Run("");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_SYNC_ERROR);
  EXPECT_EQ(Probed(), (std::vector<std::string>{"COM3"}));
  EXPECT_FALSE(dev.PortOpen());
}

// Does the steps of Run() itself, because Run() would set the frame count back to 3.
TEST_F(PortSearch, CountsOfZeroMeanNoData) {
  DeviceOnCp210(2);
  dev.device.frameCount = 0;
  Session().Search().EnumeratePorts(ports);
  session->Search().ConnectDevice();
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_NO_DATA);
}

// The model is stored even though a length of 29 is refused, so it outlasts a search that finds no
// device.
TEST_F(PortSearch, InformationOfAnotherLengthMovesOnButKeepsTheModel) {
  DeviceOnCp210(3);
  dev.device.replies[oxisim::kCmdDeviceInfo].announced = 29;
  Run("");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_NO_DEVICE);
  EXPECT_EQ(recordings::g_deviceModel, 3);
}

TEST_F(PortSearch, BluetoothLinkThatIsDownSendsNothing) {
  recordings::g_linkMode = 0;
  dev.btConnected = false;
  // A current port is given to show that link mode 0 leaves the serial candidates alone.
  Run("COM3");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_NO_DEVICE);
  EXPECT_TRUE(dev.Received().empty());
  EXPECT_TRUE(dev.Opens().empty());
}

TEST_F(PortSearch, BluetoothLinkOpensTheSocketThenAsks) {
  recordings::g_linkMode = 0;
  Run("");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_OK);
  EXPECT_TRUE(dev.Opens().empty());
  EXPECT_EQ(pauses.noted.front(), std::chrono::milliseconds(100));
}

TEST_F(PortSearch, SettingsValueOutsideDevIsNeverOpened) {
  for (const char* name : {"../tmp/x", "/etc/passwd", "pts/../../x", "a b", ""}) {
    EXPECT_FALSE(device::IsDevicePortName(name)) << name;
  }
  for (const char* name :
       {"ttyUSB0", "rfcomm0", "pts/3", "COM5", "ttyACM0", "serial/by-id/usb-x_y-if00"}) {
    EXPECT_TRUE(device::IsDevicePortName(name)) << name;
  }
  // The refused name is listed as present, so its absence from the opens comes from the name check
  // and not from a missing port.
  dev.presentPorts = {"../tmp/x", "COM2"};
  dev.devicePort = "COM2";
  Run("../tmp/x");
  EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_OK);
  for (const auto& o : dev.Opens()) EXPECT_NE(o.name, "../tmp/x");
}

// The walk that the set-time and delete commands share with the connect
// search, under their own rules.
TEST_F(PortSearch, CommandSearchRules) {
  struct Case {
    const char* what;
    std::vector<std::string> friendly;
    device::WalkResult result;
    std::vector<std::string> tried;
    // The walk stores each listed or scanned name as current even if it is refused, so the last
    // one reached remains: COM255 after a full scan.
    std::string currentAfter;
  };
  const Case cases[] = {
      {"an entry without a port name prevents the scan",
       {"Odd Port COM", "USB Serial (COM6)"},
       device::WalkResult::NotFoundWithoutScan,
       {"COM6"},
       "COM6"},
      {"an empty name still becomes the current port",
       {"USB Serial (COM6)", "Odd Port COM"},
       device::WalkResult::NotFoundWithoutScan,
       {"COM6"},
       ""},
      {"the scan does not pass over a Bluetooth port",
       {"Standard Serial over Bluetooth link (COM7)"},
       device::WalkResult::NotFoundAfterScan,
       Scan(1, 255),
       "COM255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session keeps the current port left by one case out of the next.
    session.reset();
    ports.names = c.friendly;
    Session().Search().EnumeratePorts(ports);
    std::vector<std::string> tried;
    // The callback refuses every candidate, so the walk runs to its end. An entry without a port
    // name does not reach it, which is why only COM6 is recorded in the first two cases.
    const auto result = session->Search().WalkCandidates(device::kCommandCandidates,
                                                         [&](const std::string& name, bool) {
                                                           tried.push_back(name);
                                                           return false;
                                                         });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(session->Search().m_strDefaultCom, c.currentAfter);
  }
}

}  // namespace
