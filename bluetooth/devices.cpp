/*
 * Gathers Bluetooth devices from two sources, BlueZ's storage folders and a live inquiry through
 * the adapter, and tells whether Bluetooth can be used at all. Both sources yield Device values
 * that MergeDevices joins by address, so a device read from storage keeps its paired mark when an
 * inquiry finds it again. A missing adapter or a storage folder that cannot be opened gives no
 * devices, and no error is passed on.
 */
#include "bluetooth/devices.h"

#include <bluetooth/bluetooth.h>
#include <bluetooth/hci.h>
#include <bluetooth/hci_lib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/unique_fd.h"

namespace bluetoothio {
namespace {

// An inquiry of 4 × 1.28 s, the usual length for a device that is in range.
constexpr int kInquiryLength = 4;
constexpr int kMaxResponses = 32;

// BlueZ keeps what it knows of each device in a folder of its own:
// <adapter address>/<device address>/info, a key file with "Name=" and, for
// a paired device, a "[LinkKey]" group.

bool IsAddress(const std::string& text) { return bachk(text.c_str()) == 0; }

// Remembers the group it is in, because a key has meaning only within its group: "Name=" counts
// under [General] alone. The address is the folder's own name. Without a readable info file there
// is no device; without a key group the device comes back with `paired` false.
std::optional<Device> ReadStoredDevice(const std::filesystem::path& folder) {
  std::ifstream info(folder / "info");
  if (!info) return std::nullopt;
  Device device{folder.filename().string(), "", false};
  std::string line, group;
  while (std::getline(info, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      if (group == "LinkKey" || group == "LongTermKey") device.paired = true;
    } else if (group == "General" && line.rfind("Name=", 0) == 0) {
      device.name = line.substr(5);
    }
  }
  return device;
}

// Whether a process named bluetoothd runs; its D-Bus service is what
// pairing and the Serial Port service records depend on.
bool BluetoothDaemonRuns() {
  std::error_code error;
  // With the error_code form, a folder that cannot be opened gives an end iterator, so the loop is
  // skipped.
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    // In /proc only the folders of processes have names made of digits alone.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    // A process may end between the listing and this read; getline then fails and the search goes
    // on.
    if (std::getline(comm, name) && name == "bluetoothd") return true;
  }
  return false;
}

}  // namespace

Availability CheckAvailability() {
  if (hci_get_route(nullptr) < 0) return Availability::kNoAdapter;
  return BluetoothDaemonRuns() ? Availability::kReady : Availability::kBluezNotRunning;
}

std::vector<Device> PairedDevices(const std::filesystem::path& storage) {
  std::vector<Device> devices;
  std::error_code error;
  for (const auto& adapter : std::filesystem::directory_iterator(storage, error)) {
    if (!IsAddress(adapter.path().filename().string())) continue;
    std::error_code inner;
    for (const auto& folder : std::filesystem::directory_iterator(adapter.path(), inner)) {
      if (!IsAddress(folder.path().filename().string())) continue;
      const std::optional<Device> device = ReadStoredDevice(folder.path());
      // A device paired with two adapters has a folder under each; merging lists it once, as first
      // read.
      if (device && device->paired) MergeDevices(devices, {*device});
    }
  }
  return devices;
}

std::vector<Device> DiscoverDevices() {
  std::vector<Device> devices;
  const int adapter = hci_get_route(nullptr);
  if (adapter < 0) return devices;
  inquiry_info* found = nullptr;
  const int count =
      hci_inquiry(adapter, kInquiryLength, kMaxResponses, nullptr, &found, IREQ_CACHE_FLUSH);
  // Takes ownership before `count` is looked at, so the array that hci_inquiry allocated is freed
  // on every return below.
  const std::unique_ptr<inquiry_info, decltype(&bt_free)> owned(found, &bt_free);
  if (count <= 0) return devices;
  const platform::UniqueFd socket(hci_open_dev(adapter));
  for (int i = 0; i < count; ++i) {
    char address[19] = {};
    ba2str(&found[i].bdaddr, address);
    // A device whose name cannot be read within 5000 ms stays in the list with an empty name.
    char name[248] = {};
    if (!socket ||
        hci_read_remote_name(socket.get(), &found[i].bdaddr, sizeof name, name, 5000) < 0)
      name[0] = '\0';
    devices.push_back({address, name, false});
  }
  return devices;
}

// Checks each address against the list as it grows, so repeats within `found` drop out too: known
// {A} with found {B, A, B} gives {A, B}. The entry already there wins, name and paired mark
// included.
void MergeDevices(std::vector<Device>& known, const std::vector<Device>& found) {
  for (const Device& d : found) {
    const bool listed = std::any_of(known.begin(), known.end(),
                                    [&](const Device& k) { return k.address == d.address; });
    if (!listed) known.push_back(d);
  }
}

}  // namespace bluetoothio
