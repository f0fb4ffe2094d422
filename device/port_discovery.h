// Which serial ports are present, sorted the way the device search tries
// them: CP210x bridges first, then Bluetooth serial ports, then the rest.
#pragma once

#include <string>
#include <vector>

namespace device {

// Friendly names "<description> (<port name>)" of the serial ports present,
// in enumeration order. An interface so tests can feed names of their own.
class PortEnumerator {
 public:
  virtual ~PortEnumerator() = default;
  virtual std::vector<std::string> FriendlyNames() const = 0;
};

// The present system's ports, through libudev.
class UdevPortEnumerator final : public PortEnumerator {
 public:
  std::vector<std::string> FriendlyNames() const override;
};

struct PortLists {
  std::vector<std::string> cp210;  // m_cp210Ports
  std::vector<std::string> bt;     // m_btPorts
  std::vector<std::string> other;  // m_otherPorts
};

// Appends each name that holds "COM" or is one of ours to one of the lists,
// keeping enumeration order. "Ours" are the names the enumerator above gives,
// whose port name is a serial tty ("tty..." or "rfcomm..."): it lists serial
// ports only, so on this system every one of its names is a port, while a
// name of neither kind ("ECP Printer Port (LPT1)") is not. A name holding
// "CP210" goes to `cp210`, else one holding "Bluetooth" to `bt`, else `other`.
void SortPorts(const std::vector<std::string>& friendlyNames, PortLists& lists);

// The text between the first "(" and the first ")", or "".
std::string ExtractPortName(const std::string& friendlyName);

}  // namespace device
