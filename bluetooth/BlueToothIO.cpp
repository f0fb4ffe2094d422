// The five entry points over one data connection. A C interface keeps its
// state inside the library: the link below is that state, and it guards
// itself, so the functions may be called from any thread.
#include "bluetooth/BlueToothIO.h"

#include <string>

#include "bluetooth/link.h"
#include "bluetooth/pairing_dialog.h"
#include "bluetooth/transports.h"

namespace {

bluetoothio::Link& TheLink() {
  static bluetoothio::Link link;
  return link;
}

bluetoothio::Connector TestTransport() {
  return [] {
    const auto port = bluetoothio::TestTransportPort();
    return port ? bluetoothio::ConnectLoopback(*port) : platform::UniqueFd();
  };
}

bluetoothio::Connector Rfcomm(const std::string& address) {
  return [address] {
    // Most oximeters serve the Serial Port profile on channel 1; the
    // device's own service record wins when it answers.
    const std::uint8_t channel = bluetoothio::SerialPortChannel(address).value_or(1);
    return bluetoothio::ConnectRfcomm(address, channel);
  };
}

}  // namespace

extern "C" {

int mydlldlg(void) {
  if (bluetoothio::TestTransportRequested()) return TheLink().Choose(TestTransport()) ? 1 : 0;
  const std::optional<std::string> address = bluetoothio::ChooseDevice();
  if (!address) return 0;
  const auto connect = [&] { return TheLink().Choose(Rfcomm(*address)); };
  if (bluetoothio::ConnectShowingProgress(*address, connect)) return 1;
  TheLink().Forget();
  bluetoothio::ShowConnectFailed(*address);
  return 0;
}

int WSABT_IsConnected(void) { return TheLink().IsConnected() ? 1 : 0; }

int ConnectSocket(void) { return TheLink().Reconnect() ? 1 : 0; }

int WSABT_SendData(const unsigned char* buffer, int length) {
  return TheLink().Send(buffer, length) ? 1 : 0;
}

int WSABT_RecvData(unsigned char* buffer, int maxLength, int wait) {
  return TheLink().Recv(buffer, maxLength, wait);
}
}
