// The Bluetooth devices the pairing dialog offers: those BlueZ knows as
// paired, and those an inquiry finds in range.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bluetoothio {

struct Device {
  std::string address;  // "AA:BB:CC:DD:EE:FF"
  std::string name;     // may be empty
  bool paired = false;
};

enum class Availability { kReady, kNoAdapter, kBluezNotRunning };

// Whether an adapter is present and the BlueZ daemon answers on the system bus.
Availability CheckAvailability();

// Devices BlueZ has paired, from its storage (readable to its owner, so the
// list may be empty to others; an inquiry then finds the device).
// `storage` is BlueZ's own folder; tests give one of their own.
std::vector<Device> PairedDevices(const std::filesystem::path& storage = "/var/lib/bluetooth");

// Devices that answer an inquiry of about five seconds; blocks that long.
std::vector<Device> DiscoverDevices();

// `found` added to `known` unless an entry of the same address is there.
void MergeDevices(std::vector<Device>& known, const std::vector<Device>& found);

}  // namespace bluetoothio
