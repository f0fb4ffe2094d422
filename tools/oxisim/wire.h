// The bytes on the wire, seen from the device: the host's six-byte command
// packets and the framed messages the device sends back. Everything here is
// written from the protocol's own description and deliberately shares nothing
// with the program's link code, so a wrong constant cannot hide in both.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/oxisim/sample.h"

namespace oxisim {

inline constexpr std::uint8_t kSync0 = 0x55;
inline constexpr std::uint8_t kSync1 = 0xAA;
inline constexpr std::size_t kPacketSize = 6;

// Command codes the host sends.
inline constexpr std::uint8_t kCmdDeviceInfo = 0xFD;
inline constexpr std::uint8_t kCmdRecordCounts = 0xFE;
inline constexpr std::uint8_t kCmdReadFrame = 0xFA;
inline constexpr std::uint8_t kCmdStop = 0xF3;
inline constexpr std::uint8_t kCmdDeleteData = 0xF4;
inline constexpr std::uint8_t kCmdSetTime1 = 0xF7;
inline constexpr std::uint8_t kCmdSetTime2 = 0xF8;

// Status words the device puts in its replies. The host accepts the
// device-information reply when either status byte is 0xFF and the count
// reply when the high byte is 0xFF or the low byte 0xFE; the acknowledgements
// must carry exactly 0xFFF9 (clock) and 0xFFFA (delete).
inline constexpr std::uint16_t kStatusDeviceInfo = 0xFFFD;
inline constexpr std::uint16_t kStatusRecordCounts = 0xFFFE;
inline constexpr std::uint16_t kStatusTimeAck = 0xFFF9;
inline constexpr std::uint16_t kStatusDeleteAck = 0xFFFA;
inline constexpr std::uint16_t kStatusData = 0x0000;        // an ordinary data frame
inline constexpr std::uint16_t kStatusNoMoreData = 0xFFFE;  // the host stops on it
inline constexpr std::uint16_t kStatusAbort = 0xFFFC;       // the host stops on it too

inline constexpr std::uint16_t kDeviceInfoLength = 30;  // 38 bytes in all
inline constexpr std::uint16_t kRecordCountsLength = 30;
inline constexpr std::size_t kGroupSize = 8;
inline constexpr std::uint16_t kMaxPayload = 4192;  // the host's frame buffer is 4,200 bytes
inline constexpr unsigned kSearchBaud = 4800;       // the host probes at this rate

using Packet = std::array<std::uint8_t, kPacketSize>;

std::uint8_t PacketChecksum(std::uint8_t cmd, std::uint8_t p1, std::uint8_t p2);
Packet MakePacket(std::uint8_t cmd, std::uint8_t p1, std::uint8_t p2);
bool PacketChecksumOk(const Packet& p);

// A device frame: 55 AA, flags, status (big-endian), length L (big-endian),
// L payload bytes, one trailer byte. The trailer is a checksum of bytes 2 to
// 6 + L (the host does not examine it; a fault can spoil it on purpose).
std::vector<std::uint8_t> MakeFrame(std::uint16_t status, const std::vector<std::uint8_t>& payload,
                                    std::uint8_t flags = 0);
std::uint8_t FrameTrailer(const std::vector<std::uint8_t>& frameWithoutTrailer);

// Sample groups. Normal order is the 64-bit little-endian word; some models
// send each group byte-reversed.
std::array<std::uint8_t, kGroupSize> EncodeGroup(const Sample& s);
std::optional<Sample> DecodeGroup(const std::array<std::uint8_t, kGroupSize>& normal);
bool ModelReversesGroups(int model);
// Serial link with this model: the frame index travels low byte first.
bool ModelSwapsFrameIndex(int model);
// This model keeps each ID newest sample first and sends it in that order.
bool ModelSendsNewestFirst(int model);

// The clock value of the two set-time commands: bits 0-5 year - 2000,
// 6-9 month, 10-14 day, 15-19 hour, 20-25 minute, 26-31 second.
struct Clock {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const Clock&) const = default;
};
Clock UnpackClock(std::uint32_t packed);
std::uint32_t PackClock(const Clock& c);

}  // namespace oxisim

namespace oxisim {

// Assembles command packets out of the host's byte stream the way the device
// does: it waits for 55 AA, takes the next four bytes, and starts over.
// Bytes before a 55 AA pair are passed over.
class PacketAssembler {
 public:
  // Returns true when b completed a packet, which is then in packet().
  bool Feed(std::uint8_t b);
  const Packet& packet() const { return packet_; }

 private:
  Packet packet_{};
  std::size_t pos_ = 0;
};

}  // namespace oxisim
