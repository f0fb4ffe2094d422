// Finding the oximeter: the candidate ports in their fixed order, the probe
// of one port (handshake at 4,800 baud, then the rate the device reports),
// and the connect search that ends in m_nConnectState. The set-time and
// delete commands walk the same candidates with work of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/exchanges.h"
#include "device/port_discovery.h"

namespace device {

// How a walk over the candidates treats the port lists and the scan.
struct CandidateRules {
  // The scan passes over a name that is the port of a Bluetooth list entry.
  bool skipBluetoothInScan;
  // A list entry without a port name prevents the scan.
  bool emptyEntryPreventsScan;
};
inline constexpr CandidateRules kConnectCandidates{true, false};
inline constexpr CandidateRules kCommandCandidates{false, true};  // set time, delete

// A name that opens as a device under /dev: "ttyUSB0", "rfcomm0", "pts/3",
// "COM5"; never an absolute path or one that climbs out with "..".
bool IsDevicePortName(const std::string& name);

class DeviceSearch : public DeviceExchanges {
 public:
  DeviceSearch(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses,
               ConnectionOwner& owner);

  // Sorts the present ports into the three lists, appending to them.
  void EnumeratePorts(const PortEnumerator& enumerator);
  // Closes m_com if it is open, then opens `port` at `baud`; a name that is
  // not a device name under /dev does not open.
  bool OpenPortByName(const std::string& port, std::uint32_t baud);
  // Handshake at 4,800 baud, then reopen at g_deviceBaud; `writeDefault`
  // remembers the port in DefaultCOM. On failure no port is left open.
  bool ProbePort(const std::string& name, bool writeDefault);
  // The search of a capture: sets m_nConnectState. With CONNECT_OK or
  // CONNECT_NO_DATA on the serial link m_com stays open at the working rate.
  // When no port answers, m_strDefaultCom is left as it was.
  void ConnectDevice();

  // Calls `tryPort` for each serial candidate in order until it returns true:
  // the current port (`isCurrent`), the CP210 list, the other list, then
  // "COM1" to "COM255". Every candidate but the current port becomes
  // m_strDefaultCom first.
  using TryPort = std::function<bool(const std::string& name, bool isCurrent)>;
  WalkResult WalkCandidates(const CandidateRules& rules, const TryPort& tryPort);

  SerialPort& m_com;
  std::string m_strDefaultCom;  // the current port name
  std::vector<std::string> m_cp210Ports;
  std::vector<std::string> m_btPorts;
  std::vector<std::string> m_otherPorts;

 private:
  void ConnectionTail();
  bool IsBluetoothPortName(const std::string& name) const;
};

}  // namespace device
