// The device-information and record-count exchanges against the simulator's
// device: what is accepted, what is stored, resends and split replies.
#include <gtest/gtest.h>

#include "tests/device/capture_rig.h"

namespace {

using testdevice::CaptureRig;

class ConnectExchanges : public CaptureRig {
 protected:
  void OpenAtHandshake() {
    DeviceOnCp210(2);
    ASSERT_TRUE(Session().Search().OpenPortByName("COM3", 4800));
  }
};

TEST_F(ConnectExchanges, InformationReplyGivesModelAndWorkingRate) {
  struct Case {
    std::uint16_t length;
    int model;
    std::uint32_t baud;
    bool accepted;
  };
  // Another length than 30 is refused, but its values are kept all the same.
  const Case cases[] = {{30, 11, 57600, true}, {29, 4, 9600, false}, {31, 1, 115200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    session.reset();
    dev.Reset();
    pauses.noted.clear();
    OpenAtHandshake();
    dev.device.replies[oxisim::kCmdDeviceInfo].announced = c.length;
    dev.device.model = c.model;
    dev.device.baud = c.baud;
    EXPECT_EQ(session->Search().ReadDeviceInfo(), c.accepted);
    EXPECT_EQ(recordings::g_deviceModel, c.model);
    EXPECT_EQ(device::g_deviceBaud, c.baud);
    EXPECT_EQ(dev.CountReceived(0xFD), 1);
    // Sent, 200 ms, then a reply collection that ends at its first full read.
    EXPECT_EQ(pauses.noted, (std::vector<std::chrono::milliseconds>{
                                std::chrono::milliseconds(200), std::chrono::milliseconds(10)}));
  }
}

TEST_F(ConnectExchanges, SilentDeviceIsAskedTwiceThenGivenUp) {
  OpenAtHandshake();
  dev.device.replies[oxisim::kCmdDeviceInfo].silentTimes = oxisim::kAlways;
  EXPECT_FALSE(session->Search().ReadDeviceInfo());
  EXPECT_EQ(dev.CountReceived(0xFD), 2);
  EXPECT_EQ(recordings::g_deviceModel, 0);
}

TEST_F(ConnectExchanges, ReplySplitOverReadsIsJoined) {
  OpenAtHandshake();
  dev.readChunk = 7;
  EXPECT_TRUE(session->Search().ReadDeviceInfo());
  EXPECT_EQ(device::g_deviceBaud, 115200u);
}

TEST_F(ConnectExchanges, BluetoothAsksTheLinkBeforeTheFirstSend) {
  recordings::g_linkMode = 0;
  dev.btConnected = false;
  EXPECT_FALSE(Session().Search().ReadDeviceInfo());
  EXPECT_TRUE(dev.Received().empty());
}

TEST_F(ConnectExchanges, CountsReplyHeaders) {
  struct Case {
    testdevice::Bytes head;
    int state;
  };
  const Case cases[] = {
      {{0x55, 0xAA, 0x00, 0x00, 0xFE}, device::CONNECT_OK},
      {{0x55, 0xAA, 0x00, 0xFF, 0x00}, device::CONNECT_OK},
      {{0x55, 0xAA, 0x01, 0xFF, 0xFE}, device::CONNECT_SYNC_ERROR},
      {{0x55, 0xAA, 0x00, 0x00, 0x00}, device::CONNECT_SYNC_ERROR},
      {{0xAA, 0x55, 0x00, 0xFF, 0xFE}, device::CONNECT_SYNC_ERROR},
  };
  for (const Case& c : cases) {
    session.reset();
    dev.Reset();
    OpenAtHandshake();
    dev.ReplyHeader(oxisim::kCmdRecordCounts, c.head);
    dev.device.frameCount = 7;
    dev.device.secondCount = 300;
    dev.device.thirdCount = 2;
    session->Search().RequestCounts();
    EXPECT_EQ(session->Search().m_nConnectState, c.state);
    if (c.state == device::CONNECT_OK) {
      EXPECT_EQ(session->Search().m_nFramesToRead, 7);
      EXPECT_EQ(session->Search().m_nTotalCount, 309);
      EXPECT_EQ(view.range, 7);
      EXPECT_TRUE(dev.PortOpen());
    } else {
      // A rejected reply ends the connection: stop sent twice, port closed.
      EXPECT_EQ(dev.CountReceived(0xF3), 2);
      EXPECT_FALSE(dev.PortOpen());
    }
  }
}

TEST_F(ConnectExchanges, CountsResendThatCannotBeSent) {
  // Serial: the message, then the link still listens, gets nothing and ends
  // the connection. Bluetooth: the message ends the exchange there.
  struct Case {
    int linkMode;
    int stops;
  };
  for (const Case& c : {Case{1, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.linkMode);
    session.reset();
    dev.Reset();
    shown_.shown.clear();
    recordings::g_linkMode = c.linkMode;
    OpenAtHandshake();
    // Silent to the counts request, and its resend cannot be written.
    dev.device.replies[oxisim::kCmdRecordCounts].silentTimes = oxisim::kAlways;
    dev.failWritesOf[oxisim::kCmdRecordCounts] = 1;
    session->Search().RequestCounts();
    EXPECT_EQ(session->Search().m_nConnectState, device::CONNECT_SYNC_ERROR);
    EXPECT_EQ(ShownIds(), (std::vector<int>{133}));
    EXPECT_EQ(dev.CountReceived(0xF3), c.stops);
  }
}

}  // namespace
