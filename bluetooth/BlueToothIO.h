// The Bluetooth link library: five plain C functions that carry bytes to and
// from the oximeter and know nothing of their meaning.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define BLUETOOTHIO_API __attribute__((visibility("default")))

// The library's own dialog that finds and connects the device; 1 = connected.
BLUETOOTHIO_API int mydlldlg(void);
// Nonzero while the link can carry data.
BLUETOOTHIO_API int WSABT_IsConnected(void);
// Opens the data connection.
BLUETOOTHIO_API int ConnectSocket(void);
// Sends `length` bytes; nonzero when they were sent.
BLUETOOTHIO_API int WSABT_SendData(const unsigned char* buffer, int length);
// Copies up to `maxLength` received bytes into `buffer`, waiting at most `wait`
// units; returns their number, 0 when nothing came.
BLUETOOTHIO_API int WSABT_RecvData(unsigned char* buffer, int maxLength, int wait);

#ifdef __cplusplus
}
#endif
