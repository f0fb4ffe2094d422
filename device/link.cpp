/*
 * Hides from the exchanges and the download whether bytes travel over the serial port or
 * Bluetooth. Each public operation looks at the link mode anew, so the mode must stay the same for
 * the length of an exchange. The send variants differ in whether they ask Bluetooth for its
 * connection first and in how they report a link that is down.
 */
#include "device/link.h"

#include <algorithm>
#include <array>

#include "recordings/model.h"

namespace device {

bool Link::IsSerial() { return recordings::g_linkMode != 0; }

bool Link::SendSerial(const Packet& packet) {
  return port_.Write(std::vector<std::uint8_t>(packet.begin(), packet.end()));
}

bool Link::SendBluetooth(const Packet& packet) {
  return bluetooth_.SendData(packet.data(), static_cast<int>(packet.size())) != 0;
}

bool Link::SendAskingFirst(const Packet& packet) {
  if (IsSerial()) return SendSerial(packet);
  return bluetooth_.IsConnected() != 0 && SendBluetooth(packet);
}

// Does not ask for the connection, unlike SendAskingFirst; the exchanges use it for the repeat of
// a request that already went out once.
bool Link::Send(const Packet& packet) {
  return IsSerial() ? SendSerial(packet) : SendBluetooth(packet);
}

void Link::SendIfUp(const Packet& packet) {
  if (IsSerial()) {
    SendSerial(packet);
  } else if (bluetooth_.IsConnected() != 0) {
    SendBluetooth(packet);
  }
}

// LinkDown arises on Bluetooth only; a serial port that cannot be written gives Failed.
Link::RequestResult Link::SendFrameRequest(const Packet& packet) {
  if (IsSerial()) return SendSerial(packet) ? RequestResult::Sent : RequestResult::Failed;
  if (bluetooth_.IsConnected() == 0) return RequestResult::LinkDown;
  return SendBluetooth(packet) ? RequestResult::Sent : RequestResult::Failed;
}

std::size_t Link::ReadReply(std::span<std::uint8_t, kReplySize> reply, std::size_t filled) {
  const auto append = [&](const std::uint8_t* bytes, std::size_t n) {
    // Takes only what still fits: with 4 places left and 10 bytes read, 4 are stored and the other
    // 6 are lost.
    const std::size_t take = std::min(n, kReplySize - filled);
    std::copy_n(bytes, take, reply.begin() + static_cast<std::ptrdiff_t>(filled));
    filled += take;
  };
  if (IsSerial()) {
    std::vector<std::uint8_t> bytes;
    port_.ReadAvailable(bytes);
    append(bytes.data(), bytes.size());
  } else {
    std::array<std::uint8_t, kReplySize> bytes{};
    // Received into a local array because the call may deliver up to kReplySize bytes, more than
    // the space left in a partly filled reply. A result of 0 or less leaves the fill level as it
    // was.
    const int n = bluetooth_.RecvData(bytes.data(), static_cast<int>(bytes.size()), kBtReplyWait);
    if (n > 0) append(bytes.data(), std::min<std::size_t>(static_cast<std::size_t>(n), bytes.size()));
  }
  return filled;
}

void Link::Drain() {
  std::size_t discarded = 0;
  if (IsSerial()) {
    std::vector<std::uint8_t> bytes;
    // The limit keeps a device that never stops sending from holding the caller here. It is tested
    // between reads, so the last read may go past it.
    while (port_.IsOpen() && discarded < kDrainLimit) {
      bytes.clear();
      port_.ReadAvailable(bytes);
      if (bytes.empty()) break;
      discarded += bytes.size();
    }
    return;
  }
  std::array<std::uint8_t, kReplySize> bytes{};
  while (bluetooth_.IsConnected() != 0 && discarded < kDrainLimit) {
    const int n = bluetooth_.RecvData(bytes.data(), static_cast<int>(bytes.size()), kBtReplyWait);
    if (n <= 0) break;
    discarded += static_cast<std::size_t>(n);
  }
}

Link::DownloadRead Link::ReadDownload(std::span<std::uint8_t, kReceiveBufSize> buffer) {
  DownloadRead read;
  if (IsSerial()) {
    downloadScratch_.clear();
    port_.ReadAvailable(downloadScratch_);
    std::copy_n(downloadScratch_.begin(), std::min(downloadScratch_.size(), buffer.size()),
                buffer.begin());
    // The full size is reported although the copy above is capped at the buffer, so the caller
    // must compare the count with the buffer size before using the bytes.
    read.count = downloadScratch_.size();
    return read;
  }
  // Asked before receiving, so that a lost link is told apart from a quiet one, which gives a
  // count of 0 with linkDown false.
  if (bluetooth_.IsConnected() == 0) {
    read.linkDown = true;
    return read;
  }
  const int n = bluetooth_.RecvData(buffer.data(), static_cast<int>(buffer.size()), kBtDownloadWait);
  read.count = n > 0 ? static_cast<std::size_t>(n) : 0;
  return read;
}

}  // namespace device
