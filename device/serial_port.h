// The serial port to the oximeter: one open tty at a time, raw 8N1, reads
// that never wait. Every result is a plain success flag; nothing here shows
// a message, the exchanges above decide what a failure means.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/unique_fd.h"

namespace device {

class CCOM {
 public:
  CCOM();
  virtual ~CCOM();
  CCOM(const CCOM&) = delete;
  CCOM& operator=(const CCOM&) = delete;

  // Opens "/dev/" + port name ("ttyUSB0", "rfcomm0", "pts/3") for exclusive
  // use, raw 8 data bits, no parity, one stop bit at `baud`, both queues
  // flushed. Any rate the driver makes exactly will do, also one outside the
  // termios table; 0 never does. False leaves the object closed.
  bool Open(std::string portName, std::uint32_t baud);
  // True at once when no port is open.
  bool Close();
  bool IsOpen() const;
  // Writes every byte within 5 ms a byte plus 5 ms; false when not all went out.
  // A receiver thread may read while another thread writes on the same open
  // port; Open and Close must not run while either does.
  bool Write(const std::vector<std::uint8_t>& data);
  // Appends every byte queued at the port to `out`, without waiting for more.
  // False on a closed port and on one that has gone (USB bridge unplugged,
  // the other end of a pseudo-terminal closed); bytes read before stay.
  bool ReadAvailable(std::vector<std::uint8_t>& out);

 private:
  // Empty (-1) while no port is open; a held descriptor is always an open,
  // configured, locked port.
  platform::UniqueFd fd_;
};

}  // namespace device
