/*
 * Drives the library's C functions over a loopback TCP connection, with the test playing the
 * device at the other end. The fixture opens a listener, puts its port in the environment
 * variable, has mydlldlg connect and then accepts; the variable must be set before that call.
 * Tests send bytes in at one end and compare what comes out at the other, or close the device end
 * to see the link go down. Loops that wait for data or for a state stop at a deadline, so missing
 * bytes show as a failed comparison.
 */
#include "bluetooth/BlueToothIO.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/unique_fd.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 3s;
constexpr const char* kVariable = "BLUETOOTHIO_TCP_PORT";

// Plays the device on a TCP port of this machine, through the library's test transport.
class TestTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(listener_);
    // The port stays zero, so the kernel picks a free one; getsockname reads it back below.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener_.get(), reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(::listen(listener_.get(), 4), 0);
    socklen_t size = sizeof at;
    ASSERT_EQ(::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&at), &size), 0);
    ::setenv(kVariable, std::to_string(ntohs(at.sin_port)).c_str(), 1);
    // The connection completes in the listener's backlog, so mydlldlg can return before Accept
    // runs on the same thread.
    ASSERT_EQ(mydlldlg(), 1);
    device_ = Accept();
    ASSERT_TRUE(device_);
  }
  void TearDown() override { ::unsetenv(kVariable); }

  platform::UniqueFd Accept() {
    // Polling first bounds the wait to three seconds; on a timeout the empty descriptor fails the
    // caller's ASSERT_TRUE.
    pollfd p{listener_.get(), POLLIN, 0};
    if (::poll(&p, 1, 3000) != 1) return {};
    return platform::UniqueFd(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
  }

  bool AnotherConnectionWaits() {
    pollfd p{listener_.get(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
  }

  // Collects until at least n bytes are in, the peer closes or the deadline passes. One recv may
  // take more than is still wanted, so the result can be longer than n.
  Bytes DeviceReads(std::size_t n) {
    Bytes got;
    const auto deadline = Clock::now() + kPatience;
    while (got.size() < n && Clock::now() < deadline) {
      pollfd p{device_.get(), POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      unsigned char buf[4096];
      const ssize_t r = ::recv(device_.get(), buf, sizeof buf, 0);
      if (r <= 0) break;
      got.insert(got.end(), buf, buf + r);
    }
    return got;
  }

  void DeviceSends(const Bytes& data) {
    ASSERT_EQ(::send(device_.get(), data.data(), data.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(data.size()));
  }

  // What the library receives, joined over calls as its callers join them.
  static Bytes Receive(std::size_t n, int maxLength, int wait) {
    Bytes got;
    std::vector<unsigned char> buf(static_cast<std::size_t>(maxLength));
    const auto deadline = Clock::now() + kPatience;
    while (got.size() < n && Clock::now() < deadline) {
      // Zero means that nothing came within this wait, so the loop tries again; a negative result
      // ends it.
      const int r = WSABT_RecvData(buf.data(), maxLength, wait);
      if (r > 0) got.insert(got.end(), buf.begin(), buf.begin() + r);
      if (r < 0) break;
    }
    return got;
  }

  platform::UniqueFd listener_;
  platform::UniqueFd device_;
};

Bytes Sequence(std::size_t n) {
  Bytes bytes(n);
  // Seven is odd, so 256 consecutive values all differ, and i / 256 shifts the next block by one:
  // index 0 gives 0, index 1 gives 7, index 256 gives 1. A lost or repeated block of 256 therefore
  // shows.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / 256);
  return bytes;
}

TEST_F(TestTransport, CarriesBytesBothWays) {
  EXPECT_NE(WSABT_IsConnected(), 0);
  const Bytes packet = {0x55, 0xAA, 0xF0, 0x00, 0x00, 0xEF};
  ASSERT_NE(WSABT_SendData(packet.data(), 6), 0);
  EXPECT_EQ(DeviceReads(6), packet);
  DeviceSends(Sequence(38));
  EXPECT_EQ(Receive(38, 38, 3), Sequence(38));
}

TEST_F(TestTransport, ReceiveNeverCopiesMoreThanItsMaximum) {
  const Bytes sent = Sequence(100);
  DeviceSends(sent);
  unsigned char buf[16] = {};
  // Gives all 100 bytes time to arrive, so that the maximum and not the amount available limits
  // the call. sent[10] is 70, so an overrun would change the zero in buf[10].
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(WSABT_RecvData(buf, 10, 50), 10);
  EXPECT_EQ(buf[10], 0);  // beyond the maximum nothing is touched
  EXPECT_EQ(Bytes(buf, buf + 10), Bytes(sent.begin(), sent.begin() + 10));
  EXPECT_EQ(Receive(90, 4200, 50), Bytes(sent.begin() + 10, sent.end()));
}

TEST_F(TestTransport, WaitIsMillisecondsForTheFirstByte) {
  unsigned char buf[38];
  auto start = Clock::now();
  EXPECT_EQ(WSABT_RecvData(buf, 38, 200), 0);
  EXPECT_GE(Clock::now() - start, 200ms);
  start = Clock::now();
  EXPECT_EQ(WSABT_RecvData(buf, 38, 0), 0);
  EXPECT_EQ(WSABT_RecvData(buf, 38, -5), 0);
  // Bytes that come during the wait end it at once.
  std::thread late([&] {
    std::this_thread::sleep_for(100ms);
    DeviceSends({1, 2, 3});
  });
  start = Clock::now();
  // Only a call that returns when bytes arrive, after about 100 ms, stays under the five-second
  // bound; one that sat out its wait would take ten.
  const int n = WSABT_RecvData(buf, 38, 10000);
  const auto waited = Clock::now() - start;
  late.join();
  EXPECT_GT(n, 0);
  EXPECT_LT(waited, 5s);
}

TEST_F(TestTransport, SendAndReceiveRunAtTheSameTime) {
  // 500 packets of 6 bytes, 3000 in all, go out while 50000 bytes come in, with sending and
  // receiving on different threads over one link.
  constexpr int kPackets = 500;
  const Bytes packet = {0x55, 0xAA, 0xFA, 0x00, 0x02, 0x51};
  const Bytes stream = Sequence(50000);
  std::thread device([&] {
    DeviceSends(stream);
    EXPECT_EQ(DeviceReads(kPackets * packet.size()).size(), kPackets * packet.size());
  });
  std::atomic<int> sent{0};
  std::thread requests([&] {
    for (int i = 0; i < kPackets; ++i)
      if (WSABT_IsConnected() && WSABT_SendData(packet.data(), 6)) ++sent;
  });
  Bytes received;
  {
    std::vector<unsigned char> buf(4200);
    const auto deadline = Clock::now() + kPatience;
    while (received.size() < stream.size() && Clock::now() < deadline && WSABT_IsConnected()) {
      const int r = WSABT_RecvData(buf.data(), 4200, 50);
      ASSERT_LE(r, 4200);
      if (r > 0) received.insert(received.end(), buf.begin(), buf.begin() + r);
    }
  }
  requests.join();
  device.join();
  EXPECT_EQ(sent, kPackets);
  EXPECT_EQ(received, stream);
}

TEST_F(TestTransport, PeerCloseEndsTheLinkAfterItsLastBytesAreRead) {
  DeviceSends({9, 8, 7});
  device_.reset();
  std::this_thread::sleep_for(50ms);
  // What the device sent before it went is still there to read.
  EXPECT_NE(WSABT_IsConnected(), 0);
  EXPECT_EQ(Receive(3, 38, 50), (Bytes{9, 8, 7}));
  unsigned char buf[38];
  // Once the buffered bytes are taken the close is reported: receive gives a negative result and
  // send gives 0.
  EXPECT_LT(WSABT_RecvData(buf, 38, 50), 0);
  EXPECT_EQ(WSABT_IsConnected(), 0);
  const unsigned char packet[6] = {0x55, 0xAA, 0xF0, 0, 0, 0xEF};
  EXPECT_EQ(WSABT_SendData(packet, 6), 0);
}

TEST_F(TestTransport, PeerCloseIsSeenWithoutAReceive) {
  device_.reset();
  // No receive is called here, so WSABT_IsConnected must notice the close by itself; the loop
  // allows it time to do so.
  const auto deadline = Clock::now() + kPatience;
  while (WSABT_IsConnected() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(WSABT_IsConnected(), 0);
}

TEST_F(TestTransport, ConnectSocketKeepsAWorkingLinkAndReopensADeadOne) {
  EXPECT_EQ(ConnectSocket(), 1);
  // The return value is 1 for a kept link and for a reopened one; only an empty backlog shows that
  // no second connection was made.
  EXPECT_FALSE(AnotherConnectionWaits());
  DeviceSends({5});
  EXPECT_EQ(Receive(1, 38, 50), Bytes{5});
  device_.reset();
  unsigned char buf[4];
  const auto deadline = Clock::now() + kPatience;
  while (WSABT_IsConnected() && Clock::now() < deadline) WSABT_RecvData(buf, 4, 10);
  EXPECT_EQ(ConnectSocket(), 1);
  device_ = Accept();
  ASSERT_TRUE(device_);
  EXPECT_NE(WSABT_IsConnected(), 0);
  ASSERT_NE(WSABT_SendData(buf, 1), 0);
  EXPECT_EQ(DeviceReads(1).size(), 1u);
}

TEST_F(TestTransport, UnusableArgumentsAreRefused) {
  unsigned char buf[4];
  // Receive reports failure as a negative number because 0 means no data yet, while send uses 0
  // for failure.
  EXPECT_LT(WSABT_RecvData(nullptr, 4, 0), 0);
  EXPECT_LT(WSABT_RecvData(buf, 0, 0), 0);
  EXPECT_EQ(WSABT_SendData(nullptr, 6), 0);
  EXPECT_EQ(WSABT_SendData(buf, -1), 0);
}

TEST(TestTransportSetting, AValueThatIsNoPortConnectsNothingAndShowsNoWindow) {
  for (const char* value : {"", "0", "65536", "80x", "-1", "localhost:80"}) {
    SCOPED_TRACE(value);
    ::setenv(kVariable, value, 1);
    EXPECT_EQ(mydlldlg(), 0);
    EXPECT_EQ(WSABT_IsConnected(), 0);
    EXPECT_EQ(ConnectSocket(), 0);
  }
  ::unsetenv(kVariable);
}

TEST(BlueToothIOExports, TheFiveFunctionsAreExportedByNameAndNothingElse) {
  for (const char* name :
       {"mydlldlg", "WSABT_IsConnected", "ConnectSocket", "WSABT_SendData", "WSABT_RecvData"})
    EXPECT_NE(::dlsym(RTLD_DEFAULT, name), nullptr) << name;
  // This is the mangled name of bluetoothio::Link::Send(const unsigned char*, int), checked as one
  // sample of the internal symbols that must stay hidden.
  EXPECT_EQ(::dlsym(RTLD_DEFAULT, "_ZN11bluetoothio4Link4SendEPKhi"), nullptr);
}

}  // namespace
