// The Bluetooth link library: five plain C functions that carry bytes to and
// from the oximeter and know nothing of their meaning.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define BLUETOOTHIO_API __attribute__((visibility("default")))

// The library keeps one data connection, an RFCOMM socket to the device the
// user chose. With the environment variable BLUETOOTHIO_TCP_PORT set, the
// test transport takes its place: a TCP connection to that port on
// 127.0.0.1 (never another host), with no window shown.
//
// A send and a receive may run at the same time on two threads; every
// function may be called from any thread.

// The library's own dialog that lists the paired and the discovered devices
// and connects the one the user picks (the Serial Port channel its service
// record names, else channel 1); 1 = connected, 0 = cancelled, no adapter,
// BlueZ not running (each with a message) or the connection failed. Called
// on the user-interface thread of a running wx application. With the test
// transport it connects to the TCP port at once and shows nothing.
BLUETOOTHIO_API int mydlldlg(void);
// Nonzero while the link can carry data: connected, and the peer has neither
// closed nor failed (bytes it sent before closing still count until read).
BLUETOOTHIO_API int WSABT_IsConnected(void);
// Keeps a connection that works; otherwise connects again to the device
// mydlldlg chose. 1 when a connection is open afterwards.
BLUETOOTHIO_API int ConnectSocket(void);
// Sends all `length` bytes, waiting at most one second for the link to take
// them; nonzero when they were sent.
BLUETOOTHIO_API int WSABT_SendData(const unsigned char* buffer, int length);
// Copies up to `maxLength` received bytes into `buffer` and returns their
// number. `wait` is in milliseconds: the longest the call waits for the first
// byte when none is queued (0 or less: does not wait). It returns as soon as
// any bytes are there, without waiting for `maxLength` of them. 0 when nothing
// came within `wait`; -1 when the link cannot carry data (not connected,
// the peer closed, an error) or the arguments are unusable.
BLUETOOTHIO_API int WSABT_RecvData(unsigned char* buffer, int maxLength, int wait);

#ifdef __cplusplus
}
#endif
