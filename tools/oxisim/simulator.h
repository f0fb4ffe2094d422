// Serves one connection to a Device on its own thread: reads the host's
// bytes, assembles packets, logs them, and writes the device's replies with
// the timing and faults the configuration asks for. The destructor wakes the
// thread (also out of a long delay) and joins it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "platform/unique_fd.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"

namespace oxisim {

using platform::UniqueFd;

class Simulator {
 public:
  // The serial link: the host opens pty.path().
  Simulator(std::shared_ptr<Device> device, Pty pty);
  // The Bluetooth link's test transport: a connected TCP socket.
  Simulator(std::shared_ptr<Device> device, UniqueFd socket);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  Device& device() { return *device_; }
  // True once the connection is gone: the host hung up or a fault closed it.
  bool LinkClosed() const { return closed_.load(); }

 private:
  Simulator(std::shared_ptr<Device> device, UniqueFd fd, UniqueFd keeper, Link link);
  void Run();
  bool Serve();  // true when told to stop, false when the link is gone
  bool Stopping() const;
  bool Take();                              // reads what the host sent; false when the host is gone
  bool Sleep(std::chrono::microseconds d);  // false when woken to stop
  bool Write(const std::uint8_t* data, std::size_t n);
  bool Send(const Reply& reply);
  unsigned PortBaud() const;
  void CloseLink();

  std::shared_ptr<Device> device_;
  UniqueFd fd_, keeper_, wake_;
  Link link_;
  PacketAssembler assembler_;
  std::deque<Packet> pending_;  // logged, not yet answered
  bool gone_ = false;           // the host hung up; nothing more to read
  std::atomic<bool> closed_{false};
  std::thread thread_;
};

}  // namespace oxisim
