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
#include <functional>
#include <memory>
#include <optional>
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

// How a search for the device ended: found, or not after the scan of "COM1"
// to "COM255", or not without that scan.
enum class WalkResult { Found, NotFoundAfterScan, NotFoundWithoutScan };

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

  // Reaches the device for one connection. The serial link finds it by a
  // walk over the ports, each opened in turn (`walkPorts`). The Bluetooth
  // library holds its own connection: when WSABT_IsConnected says yes, its
  // socket is opened (ConnectSocket, its result not used) and `overSocket`
  // talks to the device there; Found when that succeeds, NotFoundWithoutScan
  // for a link that is down or a device that does not answer.
  using WalkPorts = std::function<WalkResult()>;
  using OverSocket = std::function<bool()>;
  virtual WalkResult Reach(const WalkPorts& walkPorts, const OverSocket& overSocket) = 0;

  // Before the exchanges at the device's working rate: the serial link opens
  // its port again at that rate (`reopenPort`), the Bluetooth connection
  // stays as it is (true).
  using ReopenPort = std::function<bool()>;
  virtual bool ReopenAtWorkingRate(const ReopenPort& reopenPort) = 0;

  // The message shown when the second half of the clock cannot be written:
  // the serial link's write error; none on Bluetooth.
  virtual std::optional<int> FailedWriteMessage() const = 0;

  // Whether a capture dialog connects as soon as it opens: the serial link
  // always (its walk ends in the scan), the Bluetooth link only with a
  // Bluetooth port present.
  virtual bool ConnectsAtOnce(const std::vector<std::string>& btPorts) const = 0;

  // The port list entries the manual port choice offers: the serial link
  // its CP210 and other ports, the Bluetooth link its Bluetooth ports.
  virtual std::vector<std::string> OfferedPorts(
      const std::vector<std::string>& cp210Ports, const std::vector<std::string>& btPorts,
      const std::vector<std::string>& otherPorts) const = 0;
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
  WalkResult Reach(const WalkPorts& walkPorts, const OverSocket&) override { return walkPorts(); }
  bool ReopenAtWorkingRate(const ReopenPort& reopenPort) override { return reopenPort(); }
  std::optional<int> FailedWriteMessage() const override;
  bool ConnectsAtOnce(const std::vector<std::string>&) const override { return true; }
  std::vector<std::string> OfferedPorts(const std::vector<std::string>& cp210Ports,
                                        const std::vector<std::string>& btPorts,
                                        const std::vector<std::string>& otherPorts) const override;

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
  WalkResult Reach(const WalkPorts& walkPorts, const OverSocket& overSocket) override;
  bool ReopenAtWorkingRate(const ReopenPort&) override { return true; }
  std::optional<int> FailedWriteMessage() const override { return std::nullopt; }
  bool ConnectsAtOnce(const std::vector<std::string>& btPorts) const override {
    return !btPorts.empty();
  }
  std::vector<std::string> OfferedPorts(const std::vector<std::string>& cp210Ports,
                                        const std::vector<std::string>& btPorts,
                                        const std::vector<std::string>& otherPorts) const override;

 private:
  bool Up() { return bluetooth_.IsConnected() != 0; }

  BluetoothLibrary& bluetooth_;
};

// The link the link mode selects, over `port` or `bluetooth`; both must
// outlive it.
std::unique_ptr<Link> ChooseLink(SerialPort& port, BluetoothLibrary& bluetooth);

}  // namespace device
