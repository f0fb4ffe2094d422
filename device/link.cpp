/*
 * Carries requests and replies over either the serial port or the Bluetooth library, so that
 * callers handle both alike. ChooseLink reads the mode once and builds the matching class, which
 * turns the transport's own results into flags, fill levels and byte counts. Reply reads go
 * through Append, which keeps them within the fixed buffer, while download reads report a count
 * that the caller must compare with its buffer size.
 */
#include "device/link.h"

#include <algorithm>
#include <array>

#include "recordings/device_models.h"
#include "recordings/model.h"
#include "res/ids.h"

namespace device {

void SelectLinkMode(LinkMode mode) { recordings::g_linkMode = mode == LinkMode::Serial ? 1 : 0; }

LinkMode SelectedLinkMode() {
  // Any value but 0 counts as serial, though only 0 and 1 are written here.
  return recordings::g_linkMode != 0 ? LinkMode::Serial : LinkMode::Bluetooth;
}

std::unique_ptr<Link> ChooseLink(SerialPort& port, BluetoothLibrary& bluetooth) {
  if (SelectedLinkMode() == LinkMode::Serial) return std::make_unique<SerialLink>(port);
  return std::make_unique<BluetoothLink>(bluetooth);
}

namespace {

// Appends what came to a reply, dropping what does not fit.
std::size_t Append(std::span<std::uint8_t, kReplySize> reply, std::size_t filled,
                   const std::uint8_t* bytes, std::size_t n) {
  // `filled` must not exceed kReplySize, or the unsigned subtraction wraps. With 4 places left and
  // 10 bytes to add, 4 are copied and 6 are lost.
  const std::size_t take = std::min(n, kReplySize - filled);
  std::copy_n(bytes, take, reply.begin() + static_cast<std::ptrdiff_t>(filled));
  return filled + take;
}

}  // namespace

// ---------------------------------------------------------------------------
// The serial port.

bool SerialLink::Send(const Packet& packet) {
  return port_.Write(std::vector<std::uint8_t>(packet.begin(), packet.end()));
}

Link::RequestResult SerialLink::SendFrameRequest(const Packet& packet) {
  return Send(packet) ? RequestResult::Sent : RequestResult::Failed;
}

Packet SerialLink::FrameRequest(std::uint16_t n) const {
  return MakeFrameRequest(n,
                          recordings::DeviceModelOf(recordings::g_deviceModel).frameIndexLowFirst);
}

std::size_t SerialLink::ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled) {
  std::vector<std::uint8_t> bytes;
  // The success flag is not looked at: a read that delivers no bytes leaves the fill as it was.
  port_.ReadAvailable(bytes);
  return Append(reply, filled, bytes.data(), bytes.size());
}

void SerialLink::Drain() {
  std::size_t discarded = 0;
  std::vector<std::uint8_t> bytes;
  // The limit keeps a device that does not fall silent from holding the loop; it is tested between
  // reads, so the last read may pass it.
  while (port_.IsOpen() && discarded < kDrainLimit) {
    bytes.clear();
    port_.ReadAvailable(bytes);
    if (bytes.empty()) break;
    discarded += bytes.size();
  }
}

Link::DownloadRead SerialLink::ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) {
  downloadScratch_.clear();
  port_.ReadAvailable(downloadScratch_);
  // Copies what fits but returns the full size: a count above the buffer size is how the receiver
  // recognises an overflow.
  std::copy_n(downloadScratch_.begin(), std::min(downloadScratch_.size(), buffer.size()),
              buffer.begin());
  return DownloadRead{false, downloadScratch_.size()};
}

// ---------------------------------------------------------------------------
// The Bluetooth library.

bool BluetoothLink::Send(const Packet& packet) {
  return bluetooth_.SendData(packet.data(), static_cast<int>(packet.size())) != 0;
}

bool BluetoothLink::SendAskingFirst(const Packet& packet) { return Up() && Send(packet); }

void BluetoothLink::SendIfUp(const Packet& packet) {
  if (Up()) Send(packet);
}

Link::RequestResult BluetoothLink::SendFrameRequest(const Packet& packet) {
  // Kept apart from a failed write so that the request worker can report a different message.
  if (!Up()) return RequestResult::LinkDown;
  return Send(packet) ? RequestResult::Sent : RequestResult::Failed;
}

Packet BluetoothLink::FrameRequest(std::uint16_t n) const { return MakeFrameRequest(n, false); }

std::size_t BluetoothLink::ReadReply(std::span<std::uint8_t, kReplySize> reply,
                                     std::size_t filled) {
  std::array<std::uint8_t, kReplySize> bytes{};
  // Asks for a full reply's worth even when part of it is already there; Append cuts the excess.
  const int n = bluetooth_.RecvData(bytes.data(), static_cast<int>(bytes.size()), kBtReplyWait);
  if (n <= 0) return filled;
  return Append(reply, filled, bytes.data(),
                std::min<std::size_t>(static_cast<std::size_t>(n), bytes.size()));
}

void BluetoothLink::Drain() {
  std::size_t discarded = 0;
  std::array<std::uint8_t, kReplySize> bytes{};
  // The link is asked again before each read, so a connection lost midway ends the drain.
  while (Up() && discarded < kDrainLimit) {
    const int n = bluetooth_.RecvData(bytes.data(), static_cast<int>(bytes.size()), kBtReplyWait);
    if (n <= 0) break;
    discarded += static_cast<std::size_t>(n);
  }
}

Link::DownloadRead BluetoothLink::ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) {
  if (!Up()) return DownloadRead{true, 0};
  const int n =
      bluetooth_.RecvData(buffer.data(), static_cast<int>(buffer.size()), kBtDownloadWait);
  // Zero and negative results both become 0, which the receiver counts as an idle read towards its
  // resend.
  return DownloadRead{false, n > 0 ? static_cast<std::size_t>(n) : 0};
}

std::optional<int> SerialLink::FailedWriteMessage() const { return res::str::kMsgWriteFailed; }

std::vector<std::string> SerialLink::OfferedPorts(
    const std::vector<std::string>& cp210Ports, const std::vector<std::string>&,
    const std::vector<std::string>& otherPorts) const {
  // CP210 ports come first, as in the search order; the Bluetooth list is passed over.
  std::vector<std::string> entries = cp210Ports;
  entries.insert(entries.end(), otherPorts.begin(), otherPorts.end());
  return entries;
}

WalkResult BluetoothLink::Reach(const WalkPorts&, const OverSocket& overSocket) {
  if (!Up()) return WalkResult::NotFoundWithoutScan;
  bluetooth_.ConnectSocket();
  // The port walk is not called on this link, so a device that stays silent is also reported as
  // not found without a scan.
  return overSocket() ? WalkResult::Found : WalkResult::NotFoundWithoutScan;
}

std::vector<std::string> BluetoothLink::OfferedPorts(const std::vector<std::string>&,
                                                     const std::vector<std::string>& btPorts,
                                                     const std::vector<std::string>&) const {
  return btPorts;
}

}  // namespace device
