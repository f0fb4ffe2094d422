// The library's own window: lists the paired and the discovered Bluetooth
// devices and lets the user pick the oximeter. Runs on the caller's
// (user-interface) thread of a running wx application.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bluetoothio {

// The address of the device the user picked; nothing when they cancelled,
// or after a message that Bluetooth cannot be used here.
std::optional<std::string> ChooseDevice();

// Runs `connect` (paging the device and asking its service record take a
// few seconds) with a note on screen that it is connecting.
bool ConnectShowingProgress(const std::string& address, const std::function<bool()>& connect);

// Tells the user the chosen device could not be connected.
void ShowConnectFailed(const std::string& address);

}  // namespace bluetoothio
