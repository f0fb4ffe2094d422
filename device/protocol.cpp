/*
 * Turns commands into six-byte packets and device bytes back into records and yes-or-no answers.
 * The request builders all go through one packet maker, so the sync bytes and checksum are formed
 * in a single place. Nothing here performs I/O or keeps state, so the functions can be called in
 * any order.
 */
#include "device/protocol.h"

namespace device {

Packet MakePacket(std::uint8_t command, std::uint8_t p1, std::uint8_t p2) {
  return {kSyncByte0, kSyncByte1, command, p1, p2, static_cast<std::uint8_t>(command + p1 + p2)};
}

Packet MakeFrameRequest(std::uint16_t index, bool lowByteFirst) {
  const auto high = static_cast<std::uint8_t>(index >> 8);
  const auto low = static_cast<std::uint8_t>(index & 0xFF);
  return lowByteFirst ? MakePacket(CMD_READ_FRAME, low, high)
                      : MakePacket(CMD_READ_FRAME, high, low);
}

// The ID travels in 12 bits, so userId must lie within 0 to 4095. ID 300 (0x12C) with type 1 gives
// P1 0x11, P2 0x2C and checksum 0x31.
Packet MakeDeleteRequest(int userId, int dataType) {
  const auto p1 = static_cast<std::uint8_t>((dataType & 0x0F) << 4 | ((userId >> 8) & 0x0F));
  const auto p2 = static_cast<std::uint8_t>(userId & 0xFF);
  return MakePacket(CMD_DELETE_DATA, p1, p2);
}

recordings::SampleRecord DecodeGroup(std::span<const std::uint8_t, kGroupSize> group,
                                     bool reversed) {
  std::uint64_t w = 0;
  for (std::size_t k = 0; k < kGroupSize; ++k) {
    const std::uint8_t b = reversed ? group[kGroupSize - 1 - k] : group[k];
    // Widen before shifting: the last byte moves up 56 bits, too far for an int.
    w |= std::uint64_t{b} << (8 * k);
  }
  const auto bits = [w](int first, int width) {
    return static_cast<std::uint32_t>((w >> first) & ((std::uint64_t{1} << width) - 1));
  };
  recordings::SampleRecord r{};
  // The ten fields fill all 64 bits, lowest first, and may straddle bytes: 0x85 0x0C at the start
  // gives id 5 and year 25.
  r.id = static_cast<std::uint8_t>(bits(0, 7));
  r.year = static_cast<std::uint8_t>(bits(7, 7));
  r.month = static_cast<std::uint8_t>(bits(14, 4));
  r.day = static_cast<std::uint8_t>(bits(18, 5));
  r.hour = static_cast<std::uint8_t>(bits(23, 5));
  r.minute = static_cast<std::uint8_t>(bits(28, 6));
  r.second = static_cast<std::uint8_t>(bits(34, 6));
  r.spo2 = static_cast<std::uint8_t>(bits(40, 7));
  r.pulse = static_cast<std::uint8_t>(bits(47, 8));
  r.SetDeviceValue(static_cast<std::uint16_t>(bits(55, 9)));
  return r;
}

namespace {

bool HasReplyHeader(std::span<const std::uint8_t, kReplySize> reply) {
  return reply[0] == kSyncByte0 && reply[1] == kSyncByte1 &&
         (reply[kFrameFlagsPos] & kReplyFlagsMustBeClear) == 0;
}

}  // namespace

bool IsDeviceInfoReply(std::span<const std::uint8_t, kReplySize> reply) {
  return HasReplyHeader(reply) &&
         (reply[kFrameStatusPos] == kInfoReplyMark || reply[kFrameStatusPos + 1] == kInfoReplyMark);
}

// A reply with 0xFF in byte 3 passes this test and the information test alike, so the command sent
// must decide which one to ask.
bool IsCountsReply(std::span<const std::uint8_t, kReplySize> reply) {
  return HasReplyHeader(reply) && (reply[kFrameStatusPos] == kCountsReplyMarkHigh ||
                                   reply[kFrameStatusPos + 1] == kCountsReplyMarkLow);
}

bool IsAcknowledgement(std::span<const std::uint8_t, kReplySize> reply, std::uint32_t status) {
  return reply[0] == kSyncByte0 && reply[1] == kSyncByte1 &&
         platform::LoadBe16(&reply[kFrameStatusPos]) == status;
}

}  // namespace device
