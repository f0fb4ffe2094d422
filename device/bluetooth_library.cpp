/*
 * Passes the BluetoothLibrary seam's calls, arguments and results unchanged to BlueToothIO's
 * global functions.
 */
#include "device/bluetooth_library.h"

#include "bluetooth/BlueToothIO.h"

namespace device {

int BlueToothIoLibrary::IsConnected() { return ::WSABT_IsConnected(); }
// Without the leading :: this method would call itself without end.
int BlueToothIoLibrary::ConnectSocket() { return ::ConnectSocket(); }
int BlueToothIoLibrary::SendData(const std::uint8_t* buffer, int length) {
  return ::WSABT_SendData(buffer, length);
}
int BlueToothIoLibrary::RecvData(std::uint8_t* buffer, int maxLength, int wait) {
  return ::WSABT_RecvData(buffer, maxLength, wait);
}

}  // namespace device
