// Everything the host sent, as whole command packets with the time they were
// complete, plus the raw bytes. Safe to read from a test while the device
// thread writes it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "tools/oxisim/wire.h"

namespace oxisim {

struct LoggedPacket {
  std::chrono::steady_clock::time_point at;
  Packet bytes{};
  bool checksumOk = false;
  unsigned baud = 0;  // the port's rate when it arrived (pseudo-terminal only; 0 unknown)

  std::uint8_t command() const { return bytes[2]; }
  std::uint8_t p1() const { return bytes[3]; }
  std::uint8_t p2() const { return bytes[4]; }
};

class HostLog {
 public:
  void AddBytes(const std::uint8_t* data, std::size_t n);
  void AddPacket(const LoggedPacket& p);

  std::vector<LoggedPacket> Packets() const;
  std::vector<std::uint8_t> RawBytes() const;
  std::size_t Count(std::uint8_t command) const;
  // Waits until at least n packets with this command code (any code when
  // command is 0) were logged; false on time-out.
  bool WaitFor(std::uint8_t command, std::size_t n, std::chrono::milliseconds timeout) const;
  void Clear();

 private:
  std::size_t CountLocked(std::uint8_t command) const;

  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  std::vector<LoggedPacket> packets_;
  std::vector<std::uint8_t> raw_;
};

}  // namespace oxisim
