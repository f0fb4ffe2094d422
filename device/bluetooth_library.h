// The Bluetooth side of the link: the BlueToothIO library's functions behind
// the BluetoothLibrary seam.
#pragma once

#include "device/link.h"

namespace device {

class BlueToothIoLibrary final : public BluetoothLibrary {
 public:
  int IsConnected() override;
  int ConnectSocket() override;
  int SendData(const std::uint8_t* buffer, int length) override;
  int RecvData(std::uint8_t* buffer, int maxLength, int wait) override;
};

}  // namespace device
