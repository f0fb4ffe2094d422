/*
 * Forwards the SerialPort seam to one CCOM member, which holds all the port's state; the port
 * name, taken by value, is moved on to save a copy.
 */
#include "device/ccom_port.h"

#include <utility>

namespace device {

bool CcomSerialPort::Open(std::string portName, std::uint32_t baud) {
  return com_.Open(std::move(portName), baud);
}
bool CcomSerialPort::Close() { return com_.Close(); }
bool CcomSerialPort::IsOpen() const { return com_.IsOpen(); }
bool CcomSerialPort::Write(const std::vector<std::uint8_t>& data) { return com_.Write(data); }
bool CcomSerialPort::ReadAvailable(std::vector<std::uint8_t>& out) {
  return com_.ReadAvailable(out);
}

}  // namespace device
