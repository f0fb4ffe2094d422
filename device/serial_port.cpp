#include "device/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "device/custom_rate.h"

namespace device {
namespace {

using Clock = std::chrono::steady_clock;

// The rates termios can name; any other goes through the custom-rate call.
std::optional<speed_t> SpeedFor(std::uint32_t baud) {
  struct Rate {
    std::uint32_t baud;
    speed_t speed;
  };
  static constexpr Rate kRates[] = {
      {50, B50},           {75, B75},           {110, B110},         {134, B134},
      {150, B150},         {200, B200},         {300, B300},         {600, B600},
      {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
      {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
      {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
      {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
      {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
      {3500000, B3500000}, {4000000, B4000000},
  };
  for (const Rate& r : kRates)
    if (r.baud == baud) return r.speed;
  return std::nullopt;
}

// Raw 8N1 at the rate; flow control and the other driver flags stay as the
// driver had them. A rate termios names is set with the settings, any other
// through the custom-rate call after them. False when the port refuses or
// does not keep the rate.
bool Configure(int fd, std::uint32_t baud) {
  // B0 would hang the line up rather than set a rate.
  if (baud == 0) return false;
  const std::optional<speed_t> speed = SpeedFor(baud);
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) return false;
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  // An input rate left from a custom rate earlier would outlive a table rate.
  tio.c_cflag &= ~CIBAUD;
  if (speed && ::cfsetspeed(&tio, *speed) != 0) return false;
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) return false;
  if (!speed && !SetCustomRate(fd, baud)) return false;
  // tcsetattr succeeds when any one change took; read back what holds now.
  termios now{};
  if (::tcgetattr(fd, &now) != 0) return false;
  if (speed && (::cfgetospeed(&now) != *speed || ::cfgetispeed(&now) != *speed)) return false;
  return (now.c_cflag & (CSIZE | PARENB | CSTOPB)) == CS8;
}

// A port whose device has gone reports a hang-up or an error when polled.
bool Vanished(int fd) {
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 0) < 0)
    if (errno != EINTR) return true;
  return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

CCOM::CCOM() = default;

CCOM::~CCOM() { Close(); }

bool CCOM::Open(std::string portName, std::uint32_t baud) {
  // One port at a time: a second Open replaces the first rather than leak it.
  Close();
  const std::string path = "/dev/" + portName;
  platform::UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return false;
  // Exclusive use: TIOCEXCL turns away later opens by anyone but root; the
  // lock turns away every other holder that asks for it, root included.
  if (!::isatty(fd.get()) || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 ||
      ::ioctl(fd.get(), TIOCEXCL) != 0)
    return false;
  if (!Configure(fd.get(), baud) || ::tcflush(fd.get(), TCIOFLUSH) != 0) {
    // Our own lock would make the exclusive flag outlive us on a real tty.
    ::ioctl(fd.get(), TIOCNXCL);
    return false;
  }
  fd_ = std::move(fd);
  return true;
}

bool CCOM::Close() {
  if (!IsOpen()) return true;
  const int fd = fd_.release();
  ::ioctl(fd, TIOCNXCL);
  return ::close(fd) == 0;
}

bool CCOM::IsOpen() const { return fd_.valid(); }

bool CCOM::Write(const std::vector<std::uint8_t>& data) {
  if (!IsOpen()) return false;
  const int fd = fd_.get();
  const auto deadline = Clock::now() + std::chrono::milliseconds(5 * data.size() + 5);
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::write(fd, data.data() + sent, data.size() - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno != EINTR) return false;
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return false;
  }
  return true;
}

bool CCOM::ReadAvailable(std::vector<std::uint8_t>& out) {
  if (!IsOpen()) return false;
  const int fd = fd_.get();
  for (;;) {
    // A vanished device may still report an empty queue; without this test
    // the caller would poll a dead port until its own time-outs ran out.
    if (Vanished(fd)) return false;
    int queued = 0;
    if (::ioctl(fd, FIONREAD, &queued) != 0) return false;
    if (queued <= 0) return true;
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(queued));
    ssize_t n;
    do {
      n = ::read(fd, out.data() + before, static_cast<std::size_t>(queued));
    } while (n < 0 && errno == EINTR);
    out.resize(before + static_cast<std::size_t>(n < 0 ? 0 : n));
    if (n < 0) return errno == EAGAIN;
    if (n == 0) return true;
  }
}

}  // namespace device
