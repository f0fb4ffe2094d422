// A minimal host for the simulator's tests, written from the protocol's text
// and not from the simulator's own code: it opens the port, sends raw packet
// bytes and reads back what comes, with every wait bounded.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/unique_fd.h"
#include "tools/oxisim/endpoints.h"

namespace oxisim_test {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

// 55 AA, command, P1, P2, (command + P1 + P2) mod 256.
inline Bytes Cmd(std::uint8_t cmd, std::uint8_t p1 = 0, std::uint8_t p2 = 0) {
  return {0x55, 0xAA, cmd, p1, p2, static_cast<std::uint8_t>(cmd + p1 + p2)};
}

// One read as it arrived, with the time it came.
struct Chunk {
  std::chrono::steady_clock::time_point at;
  Bytes bytes;
};

class TestHost {
 public:
  // Opens /dev/<name> like a serial port: raw, 8N1, at the given rate.
  static TestHost Serial(const std::string& name, speed_t speed = B4800) {
    TestHost h;
    h.fd_.reset(::open(("/dev/" + name).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (h.fd_) h.SetSpeed(speed);
    return h;
  }
  static TestHost Tcp(std::uint16_t port) {
    TestHost h;
    h.fd_ = oxisim::ConnectLocal(port);
    if (h.fd_) ::fcntl(h.fd_.get(), F_SETFL, O_NONBLOCK);
    return h;
  }

  bool ok() const { return static_cast<bool>(fd_); }
  void Close() { fd_.reset(); }

  void SetSpeed(speed_t speed) {
    termios t{};
    ::tcgetattr(fd_.get(), &t);
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, speed);
    ::tcsetattr(fd_.get(), TCSANOW, &t);
  }

  bool Send(const Bytes& b) {
    return ::write(fd_.get(), b.data(), b.size()) == static_cast<ssize_t>(b.size());
  }

  // Reads until n bytes came or the time-out passed; keeps each read apart.
  std::vector<Chunk> ReadChunks(std::size_t n, milliseconds timeout) {
    std::vector<Chunk> chunks;
    std::size_t got = 0;
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (got < n) {
      const auto left =
          std::chrono::duration_cast<milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{fd_.get(), POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      std::uint8_t buf[8192];
      const ssize_t r = ::read(fd_.get(), buf, std::min(sizeof buf, n - got));
      if (r < 0 && errno == EAGAIN) continue;
      if (r <= 0) {
        hungUp_ = true;
        break;
      }
      chunks.push_back({std::chrono::steady_clock::now(), Bytes(buf, buf + r)});
      got += static_cast<std::size_t>(r);
    }
    return chunks;
  }

  Bytes Read(std::size_t n, milliseconds timeout = milliseconds(2000)) {
    Bytes all;
    for (const Chunk& c : ReadChunks(n, timeout))
      all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    return all;
  }

  // A device frame: the 7-byte head, then L + 1 more bytes.
  Bytes ReadFrame(milliseconds timeout = milliseconds(2000)) {
    Bytes f = Read(7, timeout);
    if (f.size() < 7) return f;
    const Bytes rest = Read(static_cast<std::size_t>(f[5] << 8 | f[6]) + 1, timeout);
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
  }

  // Whatever is waiting, or comes within the time given.
  Bytes Drain(milliseconds wait) { return Read(1 << 16, wait); }

  bool HungUp() const { return hungUp_; }

 private:
  platform::UniqueFd fd_;
  bool hungUp_ = false;
};

inline std::uint16_t Status(const Bytes& f) {
  return static_cast<std::uint16_t>(f.at(3) << 8 | f.at(4));
}
inline std::size_t Length(const Bytes& f) {
  return static_cast<std::size_t>(f.at(5) << 8 | f.at(6));
}
inline std::uint32_t Big(const Bytes& f, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | f.at(at + static_cast<std::size_t>(i));
  return v;
}

}  // namespace oxisim_test
