// The one seam between the exchanges with the oximeter and the two links that
// carry them: the serial port (CCOM) and the Bluetooth library. g_linkMode
// chooses the link for every call (1 serial, 0 Bluetooth). Tests put a
// scripted device behind SerialPort and BluetoothLibrary.
//
// Where the links differ, the difference is spelled out in Link below: what is
// asked before a send or read, the read sizes and the Bluetooth wait values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "device/protocol.h"

namespace device {

// The shape of CCOM: every result a plain success flag, reads never wait.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  virtual bool Open(std::string portName, std::uint32_t baud) = 0;
  virtual bool Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual bool Write(const std::vector<std::uint8_t>& data) = 0;
  virtual bool ReadAvailable(std::vector<std::uint8_t>& out) = 0;
};

// The shape of the BlueToothIO library's data functions. A send and a receive
// may run at the same time (the two download workers).
class BluetoothLibrary {
 public:
  virtual ~BluetoothLibrary() = default;
  virtual int IsConnected() = 0;
  virtual int ConnectSocket() = 0;
  virtual int SendData(const std::uint8_t* buffer, int length) = 0;
  virtual int RecvData(std::uint8_t* buffer, int maxLength, int wait) = 0;
};

class Link {
 public:
  Link(SerialPort& port, BluetoothLibrary& bluetooth) : port_(port), bluetooth_(bluetooth) {}
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  static bool IsSerial();

  // The first send of an exchange. Bluetooth: WSABT_IsConnected is asked
  // first and a link that is down counts as a failed send. Serial: CCOM::Write,
  // which succeeds only when all six bytes went out.
  bool SendAskingFirst(const Packet& packet);
  // A repeated send of an exchange and the stop packets: nothing is asked.
  bool Send(const Packet& packet);
  // The frame resend: on Bluetooth only while the link is up. Not examined.
  void SendIfUp(const Packet& packet);

  enum class RequestResult { Sent, Failed, LinkDown };
  // A frame request of the request worker. Bluetooth: a link that is down is
  // its own outcome.
  RequestResult SendFrameRequest(const Packet& packet);

  // One read of a reply collection, appended to `reply` after its first
  // `filled` bytes; what does not fit is dropped. Serial: everything queued.
  // Bluetooth: WSABT_RecvData with maximum kReplySize and wait kBtReplyWait.
  // Returns the new fill.
  std::size_t ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled);

  // Discards what is waiting. Serial: while the port is open and delivers
  // bytes. Bluetooth: while the link is up and WSABT_RecvData (kReplySize,
  // kBtReplyWait) returns bytes. At most kDrainLimit bytes.
  void Drain();

  struct DownloadRead {
    bool linkDown = false;   // Bluetooth only: WSABT_IsConnected said no
    std::size_t count = 0;   // bytes that came; above kReceiveBufSize only
                             // the first kReceiveBufSize were kept
  };
  // One read of the download receiver. Serial: everything queued, counted
  // whole. Bluetooth: WSABT_IsConnected first, then WSABT_RecvData with
  // maximum kReceiveBufSize and wait kBtDownloadWait. Receiver thread only.
  DownloadRead ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer);

  SerialPort& Port() { return port_; }
  BluetoothLibrary& Bluetooth() { return bluetooth_; }

 private:
  bool SendSerial(const Packet& packet);
  bool SendBluetooth(const Packet& packet);

  SerialPort& port_;
  BluetoothLibrary& bluetooth_;
  std::vector<std::uint8_t> downloadScratch_;  // reused by the receiver: no allocation per read
};

}  // namespace device
