#include "device/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>

#include "platform/unique_fd.h"
#include "tests/device/line_rate.h"

namespace device {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Every wait in these tests ends here, so a fault shows as a failure, never a hang.
constexpr auto kPatience = 3s;

// A pseudo-terminal: the test holds the master, CCOM opens the slave as "pts/N".
class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(master_);
    ASSERT_EQ(::grantpt(master_.get()), 0);
    ASSERT_EQ(::unlockpt(master_.get()), 0);
    const std::string path = ::ptsname(master_.get());
    ASSERT_EQ(path.rfind("/dev/", 0), 0u);
    port_ = path.substr(5);
  }

  // Reads what the port sent until `n` bytes came or patience ran out.
  Bytes ReadMaster(std::size_t n) {
    Bytes got;
    const auto deadline = Clock::now() + kPatience;
    while (got.size() < n && Clock::now() < deadline) {
      pollfd p{master_.get(), POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      std::uint8_t buf[4096];
      const ssize_t r = ::read(master_.get(), buf, sizeof buf);
      if (r > 0) got.insert(got.end(), buf, buf + r);
    }
    return got;
  }

  void WriteMaster(const Bytes& data) {
    ASSERT_EQ(::write(master_.get(), data.data(), data.size()), static_cast<ssize_t>(data.size()));
  }

  // Collects from the port until `n` bytes came, a read failed or patience ran out.
  static Bytes ReadPort(CCOM& com, std::size_t n) {
    Bytes got;
    const auto deadline = Clock::now() + kPatience;
    while (got.size() < n && Clock::now() < deadline) {
      if (!com.ReadAvailable(got)) break;
      std::this_thread::sleep_for(2ms);
    }
    return got;
  }

  platform::UniqueFd master_;
  std::string port_;
};

Bytes AllByteValues() {
  Bytes bytes(256);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

TEST_F(PtyTest, CarriesEveryByteValueBothWaysUnchanged) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 115200));
  EXPECT_TRUE(com.IsOpen());
  // Raw: no byte (CR, LF, XON, DEL, 0x00...) is translated or swallowed.
  EXPECT_TRUE(com.Write(AllByteValues()));
  EXPECT_EQ(ReadMaster(256), AllByteValues());
  WriteMaster(AllByteValues());
  EXPECT_EQ(ReadPort(com, 256), AllByteValues());
}

TEST_F(PtyTest, OpenSetsRaw8N1AtTheBaudRateAndReopensAtAnother) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 4800));
  termios tio{};
  ASSERT_EQ(::tcgetattr(master_.get(), &tio), 0);
  EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B4800));
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB), 0u);
  EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  // The device search opens at 4800 and then again at the device's rate.
  ASSERT_TRUE(com.Open(port_, 115200));
  ASSERT_EQ(::tcgetattr(master_.get(), &tio), 0);
  EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B115200));
}

TEST_F(PtyTest, OpenFlushesBytesQueuedBefore) {
  {
    CCOM first;
    ASSERT_TRUE(first.Open(port_, 9600));
    WriteMaster({1, 2, 3});
    std::this_thread::sleep_for(50ms);
  }
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 9600));
  Bytes got;
  EXPECT_TRUE(com.ReadAvailable(got));
  EXPECT_TRUE(got.empty());
}

TEST_F(PtyTest, ReadAvailableWithNothingQueuedKeepsTheArray) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 9600));
  Bytes got = {7, 8};
  EXPECT_TRUE(com.ReadAvailable(got));
  EXPECT_EQ(got, (Bytes{7, 8}));
}

TEST_F(PtyTest, ReadAvailableAppendsToWhatTheArrayHeld) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 9600));
  WriteMaster({0x55, 0xAA});
  Bytes got = {9};
  const auto deadline = Clock::now() + kPatience;
  while (got.size() < 3 && Clock::now() < deadline) ASSERT_TRUE(com.ReadAvailable(got));
  EXPECT_EQ(got, (Bytes{9, 0x55, 0xAA}));
}

TEST_F(PtyTest, SecondOpenFailsWhileTheFirstHoldsThePort) {
  CCOM first, second;
  ASSERT_TRUE(first.Open(port_, 9600));
  EXPECT_FALSE(second.Open(port_, 9600));
  EXPECT_FALSE(second.IsOpen());
  // The holder is not disturbed by the refused open.
  EXPECT_TRUE(first.Write({0x42}));
  EXPECT_EQ(ReadMaster(1), Bytes{0x42});
  ASSERT_TRUE(first.Close());
  EXPECT_TRUE(second.Open(port_, 9600));
}

TEST_F(PtyTest, OpensAtRatesOutsideTheTermiosTable) {
  struct Case {
    std::uint32_t baud;
    bool custom;  // outside the table: set through termios2
  };
  const Case cases[] = {{4800, false}, {115200, false}, {14400, true},  {28800, true},
                        {56000, true}, {128000, true},  {256000, true}, {12345, true}};
  CCOM com;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baud);
    ASSERT_TRUE(com.Open(port_, c.baud));
    // The master sees what the port holds.
    const testdevice::LineRates rates = testdevice::ReadLineRates(master_.get());
    EXPECT_EQ(rates.out, c.baud);
    EXPECT_EQ(rates.in, c.baud);
    EXPECT_EQ(rates.custom, c.custom);
    termios tio{};
    ASSERT_EQ(::tcgetattr(master_.get(), &tio), 0);
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    // Bytes still travel unchanged at the rate.
    ASSERT_TRUE(com.Write(AllByteValues()));
    EXPECT_EQ(ReadMaster(256), AllByteValues());
  }
  // Back from a custom rate to a table rate: the table rate holds again.
  ASSERT_TRUE(com.Open(port_, 9600));
  const testdevice::LineRates back = testdevice::ReadLineRates(master_.get());
  EXPECT_EQ(back.out, 9600u);
  EXPECT_EQ(back.in, 9600u);
  EXPECT_FALSE(back.custom);
}

TEST_F(PtyTest, RateZeroFailsAndLeavesThePortClosedAndFree) {
  // Zero is a hang-up, not a rate. (A pseudo-terminal takes every other
  // rate; a driver that cannot make one fails the open the same way.)
  CCOM com;
  EXPECT_FALSE(com.Open(port_, 0));
  EXPECT_FALSE(com.IsOpen());
  EXPECT_FALSE(com.Write({1}));
  // Nothing of the failed open holds the port.
  CCOM other;
  EXPECT_TRUE(other.Open(port_, 9600));
}

TEST_F(PtyTest, CloseIsTrueWhenClosedAndAfterAnOpenPortTwice) {
  CCOM com;
  EXPECT_TRUE(com.Close());
  ASSERT_TRUE(com.Open(port_, 9600));
  EXPECT_TRUE(com.Close());
  EXPECT_FALSE(com.IsOpen());
  EXPECT_TRUE(com.Close());
  Bytes got;
  EXPECT_FALSE(com.ReadAvailable(got));
  EXPECT_FALSE(com.Write({1}));
}

TEST_F(PtyTest, TheOtherEndVanishingFailsReadAndWriteAtOnce) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 9600));
  master_.reset();  // as a USB bridge that is pulled out
  const auto start = Clock::now();
  Bytes got;
  EXPECT_FALSE(com.ReadAvailable(got));
  EXPECT_FALSE(com.Write({0x55, 0xAA, 0xFA, 0, 0, 0}));
  EXPECT_LT(Clock::now() - start, kPatience);
  EXPECT_TRUE(com.Close());
}

TEST_F(PtyTest, WriteThatCannotGoOutFailsWithinItsBound) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 9600));
  // Nobody reads the master: the terminal's buffers fill and a write stalls.
  const Bytes chunk(64, 0x5A);
  const auto bound = std::chrono::milliseconds(5 * chunk.size() + 5);
  bool failed = false;
  for (int i = 0; i < 20000 && !failed; ++i) {
    const auto start = Clock::now();
    failed = !com.Write(chunk);
    if (failed) {
      EXPECT_LT(Clock::now() - start, bound + 1s);
    }
  }
  EXPECT_TRUE(failed);
}

TEST(SerialPortNames, PortsThatCannotBeOpenedFail) {
  for (const char* name : {"", "ttyDoesNotExist9", "null", "pts/999999", "../dev/null"}) {
    SCOPED_TRACE(name);
    CCOM com;
    EXPECT_FALSE(com.Open(name, 9600));
    EXPECT_FALSE(com.IsOpen());
  }
}

TEST_F(PtyTest, OneThreadReadsWhileAnotherWrites) {
  CCOM com;
  ASSERT_TRUE(com.Open(port_, 115200));
  constexpr int kPackets = 300;
  const Bytes packet = {0x55, 0xAA, 0xFA, 0x00, 0x01, 0x50};
  // The master echoes every byte back, so the port's receiver sees the stream
  // its writer sends.
  std::thread echo([&] {
    std::size_t echoed = 0;
    const auto deadline = Clock::now() + kPatience;
    while (echoed < kPackets * packet.size() && Clock::now() < deadline) {
      const Bytes got = ReadMaster(1);
      if (got.empty()) continue;
      if (::write(master_.get(), got.data(), got.size()) != static_cast<ssize_t>(got.size()))
        return;
      echoed += got.size();
    }
  });
  bool allWritten = true;
  std::thread writer([&] {
    for (int i = 0; i < kPackets; ++i) allWritten = com.Write(packet) && allWritten;
  });
  const Bytes received = ReadPort(com, kPackets * packet.size());
  writer.join();
  echo.join();
  EXPECT_TRUE(allWritten);
  ASSERT_EQ(received.size(), kPackets * packet.size());
  for (std::size_t i = 0; i < received.size(); ++i)
    ASSERT_EQ(received[i], packet[i % packet.size()]) << i;
}

}  // namespace
}  // namespace device
