/*
 * Finds the port the oximeter answers on and leaves it open at the device's working rate.
 * ConnectDevice walks the candidates with ProbePort as the test, or over Bluetooth just asks the
 * device for its information. m_strDefaultCom moves along with the walk, so after a hit it names
 * the port that answered. ConnectionTail then asks for the counts, and m_nConnectState carries the
 * outcome to the caller.
 */
#include "device/device_search.h"

#include <algorithm>
#include <cctype>

#include "device/capture_settings.h"
#include "recordings/model.h"

namespace device {

DeviceSearch::DeviceSearch(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses,
                           ConnectionOwner& owner)
    : DeviceExchanges(com, bluetooth, pauses, owner), m_com(com) {}

// Appends to the lists, so a second call would add its ports behind those already there.
void DeviceSearch::EnumeratePorts(const PortEnumerator& enumerator) {
  PortLists lists;
  SortPorts(enumerator.FriendlyNames(), lists);
  m_cp210Ports.insert(m_cp210Ports.end(), lists.cp210.begin(), lists.cp210.end());
  m_btPorts.insert(m_btPorts.end(), lists.bt.begin(), lists.bt.end());
  m_otherPorts.insert(m_otherPorts.end(), lists.other.begin(), lists.other.end());
}

bool IsDevicePortName(const std::string& name) {
  // The port is opened as "/dev/" + name; a name from the settings file must
  // not lead out of /dev.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  // The parameter is unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '.';
  });
}

bool DeviceSearch::OpenPortByName(const std::string& port, std::uint32_t baud) {
  // Closed before the name is checked, so a refused name leaves no port open.
  if (m_com.IsOpen()) m_com.Close();
  return IsDevicePortName(port) && m_com.Open(port, baud);
}

// The port is opened twice: at the handshake rate to ask the device, then at g_deviceBaud, which
// is read only after the device answered. Each failure leaves the port closed for the next
// candidate.
bool DeviceSearch::ProbePort(const std::string& name, bool writeDefault) {
  if (!OpenPortByName(name, kHandshakeBaud)) return false;
  if (!ReadDeviceInfo()) {
    m_com.Close();
    return false;
  }
  if (!OpenPortByName(name, g_deviceBaud)) {
    if (m_com.IsOpen()) m_com.Close();
    return false;
  }
  if (writeDefault) WriteDefaultCom(name);
  return true;
}

bool DeviceSearch::IsBluetoothPortName(const std::string& name) const {
  return std::any_of(m_btPorts.begin(), m_btPorts.end(),
                     [&](const std::string& entry) { return ExtractPortName(entry) == name; });
}

// Tries the current port, then the listed ports, then the numbered names, and stops at the first
// success. A current port that is also listed is tried twice.
WalkResult DeviceSearch::WalkCandidates(const CandidateRules& rules, const TryPort& tryPort) {
  if (!m_strDefaultCom.empty() && tryPort(m_strDefaultCom, true)) return WalkResult::Found;

  bool passedOverEmpty = false;
  for (const auto* list : {&m_cp210Ports, &m_otherPorts}) {
    for (const std::string& entry : *list) {
      m_strDefaultCom = ExtractPortName(entry);
      if (m_strDefaultCom.empty()) {
        passedOverEmpty = true;
        continue;
      }
      if (tryPort(m_strDefaultCom, false)) return WalkResult::Found;
    }
  }
  // Under this rule a single entry without a port name is enough to rule out the scan.
  if (rules.emptyEntryPreventsScan && passedOverEmpty) return WalkResult::NotFoundWithoutScan;

  for (int n = kScanFirst; n <= kScanLast; ++n) {
    const std::string name = "COM" + std::to_string(n);
    // Compares the bare port name, as the list entries hold more text than that.
    if (rules.skipBluetoothInScan && IsBluetoothPortName(name)) continue;
    m_strDefaultCom = name;
    if (tryPort(m_strDefaultCom, false)) return WalkResult::Found;
  }
  return WalkResult::NotFoundAfterScan;
}

void DeviceSearch::ConnectionTail() {
  RequestCounts();
  if (m_nConnectState != CONNECT_OK) return;
  // Turns a successful exchange without records into a state of its own, so that no download is
  // started for it.
  if (m_nTotalCount == 0) m_nConnectState = CONNECT_NO_DATA;
}

void DeviceSearch::ConnectDevice() {
  // Set first, so a search that reaches no device reports exactly this.
  m_nConnectState = CONNECT_NO_DEVICE;
  const WalkResult found = GetLink().Reach(
      [this] {
        // A search that finds nothing leaves the current port where it began,
        // not at the scan's last name: the next Start probes that port first.
        const std::string first = m_strDefaultCom;
        const WalkResult walked =
            WalkCandidates(kConnectCandidates, [this](const std::string& name, bool isCurrent) {
              return ProbePort(name, !isCurrent);
            });
        if (walked != WalkResult::Found) m_strDefaultCom = first;
        return walked;
      },
      [this] {
        GetPauses().Sleep(kBtConnectPause);
        return ReadDeviceInfo();
      });
  if (found == WalkResult::Found) ConnectionTail();
}

}  // namespace device
