// The serial side of the link on the real port: CCOM behind the SerialPort seam.
#pragma once

#include "device/link.h"
#include "device/serial_port.h"

namespace device {

class CcomSerialPort final : public SerialPort {
 public:
  bool Open(std::string portName, std::uint32_t baud) override;
  bool Close() override;
  bool IsOpen() const override;
  bool Write(const std::vector<std::uint8_t>& data) override;
  bool ReadAvailable(std::vector<std::uint8_t>& out) override;

 private:
  CCOM com_;
};

}  // namespace device
