// The two ways to the oximeter: an RFCOMM socket to a Bluetooth device, and
// the test transport, a TCP connection to a port on this machine only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/unique_fd.h"

namespace bluetoothio {

// The environment variable that switches the library to the test transport;
// its value is the TCP port on 127.0.0.1 that plays the device.
inline constexpr const char* kTestTransportVariable = "BLUETOOTHIO_TCP_PORT";

// Whether the test transport is asked for, and its port when the value is a
// whole number from 1 to 65535 (anything else: no port, no connection).
bool TestTransportRequested();
std::optional<std::uint16_t> TestTransportPort();

platform::UniqueFd ConnectLoopback(std::uint16_t port);

// `address` as "AA:BB:CC:DD:EE:FF"; `channel` 1 to 30.
platform::UniqueFd ConnectRfcomm(const std::string& address, std::uint8_t channel);

// The RFCOMM channel of the device's Serial Port service, asked of its SDP
// server; nothing when the device does not say.
std::optional<std::uint8_t> SerialPortChannel(const std::string& address);

}  // namespace bluetoothio
