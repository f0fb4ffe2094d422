// TEMPORARY, for this branch only: stand-ins for the serial port and the port
// discovery, whose real sources live on another branch. Delete this file (and
// its line in device/CMakeLists.txt) when that branch is merged.
#include "device/port_discovery.h"
#include "device/serial_port.h"

#include <algorithm>

namespace device {

CCOM::CCOM() = default;
CCOM::~CCOM() = default;
bool CCOM::Open(std::string, std::uint32_t) { return false; }
bool CCOM::Close() {
  m_fd = -1;
  return true;
}
bool CCOM::IsOpen() const { return m_fd >= 0; }
bool CCOM::Write(const std::vector<std::uint8_t>&) { return false; }
bool CCOM::ReadAvailable(std::vector<std::uint8_t>&) { return false; }

std::vector<std::string> UdevPortEnumerator::FriendlyNames() const { return {}; }

void SortPorts(const std::vector<std::string>& friendlyNames, PortLists& lists) {
  for (const std::string& name : friendlyNames) {
    if (name.find("COM") == std::string::npos) continue;
    if (name.find("CP210") != std::string::npos) {
      lists.cp210.push_back(name);
    } else if (name.find("Bluetooth") != std::string::npos) {
      lists.bt.push_back(name);
    } else {
      lists.other.push_back(name);
    }
  }
}

std::string ExtractPortName(const std::string& friendlyName) {
  const auto open = friendlyName.find('(');
  const auto close = friendlyName.find(')');
  const long p = open == std::string::npos ? -1 : static_cast<long>(open);
  const long q = close == std::string::npos ? -1 : static_cast<long>(close);
  const long start = std::max(0L, p + 1);
  const long length = std::max(0L, q - p - 1);
  if (start >= static_cast<long>(friendlyName.size())) return "";
  return friendlyName.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

}  // namespace device
