// The one seam between the exchanges with the oximeter and the two links that
// carry them: the serial port (CCOM) and the Bluetooth library. The link is
// chosen once, when a capture dialog's connection opens (ChooseLink), from the
// link mode g_linkMode (1 serial, 0 Bluetooth); from then on every send and
// read goes to the one chosen. Tests put a device behind SerialPort and
// BluetoothLibrary.
//
// Where the links differ, the difference lives in the two Link classes: what
// is asked before a send or read, the read sizes, the Bluetooth wait values
// and the byte order of the frame index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The link mode: which link the next capture dialog talks over. The
// new-data-capture command chooses the serial link, the Bluetooth command the
// Bluetooth link, and the capture dialog's Cancel goes back to serial; these
// three calls are the only writers of g_linkMode.
enum class LinkMode { Serial, Bluetooth };
void SelectLinkMode(LinkMode mode);
LinkMode SelectedLinkMode();

class Link {
 public:
  Link() = default;
  virtual ~Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  // The first send of an exchange. Bluetooth: WSABT_IsConnected is asked
  // first and a link that is down counts as a failed send. Serial: CCOM::Write,
  // which succeeds only when all six bytes went out.
  virtual bool SendAskingFirst(const Packet& packet) = 0;
  // A repeated send of an exchange and the stop packets: nothing is asked.
  virtual bool Send(const Packet& packet) = 0;
  // The frame resend: on Bluetooth only while the link is up. Not examined.
  virtual void SendIfUp(const Packet& packet) = 0;

  enum class RequestResult { Sent, Failed, LinkDown };
  // A frame request of the request worker. Bluetooth: a link that is down is
  // its own outcome.
  virtual RequestResult SendFrameRequest(const Packet& packet) = 0;

  // The request for data frame `n`, its index in the byte order this link
  // carries for the model in g_deviceModel.
  virtual Packet FrameRequest(std::uint16_t n) const = 0;

  // One read of a reply collection, appended to `reply` after its first
  // `filled` bytes; what does not fit is dropped. Serial: everything queued.
  // Bluetooth: WSABT_RecvData with maximum kReplySize and wait kBtReplyWait.
  // Returns the new fill.
  virtual std::size_t ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled) = 0;

  // Discards what is waiting. Serial: while the port is open and delivers
  // bytes. Bluetooth: while the link is up and WSABT_RecvData (kReplySize,
  // kBtReplyWait) returns bytes. At most kDrainLimit bytes.
  virtual void Drain() = 0;

  struct DownloadRead {
    bool linkDown = false;  // Bluetooth only: WSABT_IsConnected said no
    std::size_t count = 0;  // bytes that came; above kReceiveBufSize only
                            // the first kReceiveBufSize were kept
  };
  // One read of the download receiver. Serial: everything queued, counted
  // whole. Bluetooth: WSABT_IsConnected first, then WSABT_RecvData with
  // maximum kReceiveBufSize and wait kBtDownloadWait. Receiver thread only.
  virtual DownloadRead ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) = 0;

  // A counts request whose resend could not go out: the serial link still
  // listens for a late reply, Bluetooth gives up.
  virtual bool ListensAfterFailedResend() const = 0;

  // How the device is reached. The serial link finds it by a search over the
  // ports, each opened in turn; the Bluetooth library holds its own
  // connection, and the search only opens its socket (ConnectSocket).
  virtual bool SearchesPorts() const = 0;
  // Bluetooth: when WSABT_IsConnected says yes, ConnectSocket (its result is
  // not used) and true; false for a link that is down. Serial: true.
  virtual bool ConnectSocket() = 0;
};

class SerialLink final : public Link {
 public:
  explicit SerialLink(SerialPort& port) : port_(port) {}

  bool SendAskingFirst(const Packet& packet) override { return Send(packet); }
  bool Send(const Packet& packet) override;
  void SendIfUp(const Packet& packet) override { Send(packet); }
  RequestResult SendFrameRequest(const Packet& packet) override;
  // Low byte first for the models whose table entry says so.
  Packet FrameRequest(std::uint16_t n) const override;
  std::size_t ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled) override;
  void Drain() override;
  DownloadRead ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) override;
  bool ListensAfterFailedResend() const override { return true; }
  bool SearchesPorts() const override { return true; }
  bool ConnectSocket() override { return true; }

 private:
  SerialPort& port_;
  std::vector<std::uint8_t> downloadScratch_;  // reused by the receiver: no allocation per read
};

class BluetoothLink final : public Link {
 public:
  explicit BluetoothLink(BluetoothLibrary& bluetooth) : bluetooth_(bluetooth) {}

  bool SendAskingFirst(const Packet& packet) override;
  bool Send(const Packet& packet) override;
  void SendIfUp(const Packet& packet) override;
  RequestResult SendFrameRequest(const Packet& packet) override;
  // High byte first, whatever the model.
  Packet FrameRequest(std::uint16_t n) const override;
  std::size_t ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled) override;
  void Drain() override;
  DownloadRead ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) override;
  bool ListensAfterFailedResend() const override { return false; }
  bool SearchesPorts() const override { return false; }
  bool ConnectSocket() override;

 private:
  bool Up() { return bluetooth_.IsConnected() != 0; }

  BluetoothLibrary& bluetooth_;
};

// The link the link mode selects, over `port` or `bluetooth`; both must
// outlive it.
std::unique_ptr<Link> ChooseLink(SerialPort& port, BluetoothLibrary& bluetooth);

}  // namespace device
