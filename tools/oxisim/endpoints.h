// The two ends a host can reach the simulator through: a pseudo-terminal,
// whose slave the program opens like a serial port, and a TCP listener on
// 127.0.0.1, the Bluetooth library's test transport.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

namespace oxisim {

using platform::UniqueFd;

class Pty {
 public:
  // Opens a master in raw mode and keeps one slave descriptor open, so the
  // host can close and reopen the port (it does, at each baud rate) without
  // the master seeing a hang-up. Throws std::system_error on failure.
  static Pty Open();

  // The port name as the program writes it: relative to /dev, e.g. "pts/7".
  const std::string& name() const { return name_; }
  std::string path() const { return "/dev/" + name_; }
  int master() const { return master_.get(); }

  UniqueFd TakeMaster() { return std::move(master_); }
  UniqueFd TakeKeeper() { return std::move(keeper_); }

 private:
  UniqueFd master_, keeper_;
  std::string name_;
};

class TcpListener {
 public:
  // Listens on 127.0.0.1:port; port 0 picks a free one. Throws std::system_error.
  explicit TcpListener(std::uint16_t port = 0);
  std::uint16_t port() const { return port_; }
  // One connection, or an empty descriptor when none came within the timeout
  // or wakeFd (if given) became readable.
  UniqueFd Accept(std::chrono::milliseconds timeout, int wakeFd = -1);

 private:
  UniqueFd fd_;
  std::uint16_t port_ = 0;
};

// Connects to 127.0.0.1:port; empty on failure. For tests and the host side.
UniqueFd ConnectLocal(std::uint16_t port);

}  // namespace oxisim
