#include "tools/oxisim/wire.h"

#include <algorithm>

namespace oxisim {

// The sum wraps at 256: 0xFA + 0x03 + 0x05 = 0x102 gives 0x02.
std::uint8_t PacketChecksum(std::uint8_t cmd, std::uint8_t p1, std::uint8_t p2) {
  return static_cast<std::uint8_t>(cmd + p1 + p2);
}

Packet MakePacket(std::uint8_t cmd, std::uint8_t p1, std::uint8_t p2) {
  return {kSync0, kSync1, cmd, p1, p2, PacketChecksum(cmd, p1, p2)};
}

bool PacketChecksumOk(const Packet& p) { return p[5] == PacketChecksum(p[2], p[3], p[4]); }

std::uint8_t FrameTrailer(const std::vector<std::uint8_t>& frame) {
  std::uint8_t sum = 0;
  for (std::size_t i = 2; i < frame.size(); ++i) sum = static_cast<std::uint8_t>(sum + frame[i]);
  return sum;
}

std::vector<std::uint8_t> MakeFrame(std::uint16_t status, const std::vector<std::uint8_t>& payload,
                                    std::uint8_t flags) {
  const auto length = static_cast<std::uint16_t>(payload.size());
  std::vector<std::uint8_t> f(7 + payload.size());
  f[0] = kSync0;
  f[1] = kSync1;
  f[2] = flags;
  f[3] = static_cast<std::uint8_t>(status >> 8);
  f[4] = static_cast<std::uint8_t>(status);
  f[5] = static_cast<std::uint8_t>(length >> 8);
  f[6] = static_cast<std::uint8_t>(length);
  std::copy(payload.begin(), payload.end(), f.begin() + 7);
  // FrameTrailer sums from byte 2 to the end of the vector, so it has to run before the trailer is
  // appended.
  f.push_back(FrameTrailer(f));
  return f;
}

std::array<std::uint8_t, kGroupSize> EncodeGroup(const Sample& s) {
  auto field = [](std::uint64_t v, int width, int shift) {
    return (v & ((std::uint64_t{1} << width) - 1)) << shift;
  };
  const std::uint64_t w =
      field(s.id, 7, 0) | field(static_cast<std::uint64_t>(s.year - 2000), 7, 7) |
      field(s.month, 4, 14) | field(s.day, 5, 18) | field(s.hour, 5, 23) | field(s.minute, 6, 28) |
      field(s.second, 6, 34) | field(s.spo2, 7, 40) | field(s.pulse, 8, 47) | field(s.value, 9, 55);
  std::array<std::uint8_t, kGroupSize> g{};
  for (std::size_t k = 0; k < kGroupSize; ++k) g[k] = static_cast<std::uint8_t>(w >> (8 * k));
  return g;
}

std::optional<Sample> DecodeGroup(const std::array<std::uint8_t, kGroupSize>& g) {
  std::uint64_t w = 0;
  for (std::size_t k = 0; k < kGroupSize; ++k) w |= std::uint64_t{g[k]} << (8 * k);
  auto bits = [w](int shift, int width) {
    return static_cast<unsigned>((w >> shift) & ((std::uint64_t{1} << width) - 1));
  };
  Sample s;
  s.id = static_cast<std::uint8_t>(bits(0, 7));
  // ID 0 marks an empty slot, so the other bits are not looked at.
  if (s.id == 0) return std::nullopt;
  s.year = 2000 + static_cast<int>(bits(7, 7));
  s.month = static_cast<std::uint8_t>(bits(14, 4));
  s.day = static_cast<std::uint8_t>(bits(18, 5));
  s.hour = static_cast<std::uint8_t>(bits(23, 5));
  s.minute = static_cast<std::uint8_t>(bits(28, 6));
  s.second = static_cast<std::uint8_t>(bits(34, 6));
  s.spo2 = static_cast<std::uint8_t>(bits(40, 7));
  s.pulse = static_cast<std::uint8_t>(bits(47, 8));
  s.value = static_cast<std::uint16_t>(bits(55, 9));
  return s;
}

bool ModelReversesGroups(int model) { return model == 1 || model == 3 || model == 4; }
bool ModelSwapsFrameIndex(int model) { return model == 3; }
bool ModelSendsNewestFirst(int model) {
  return model == 1 || model == 3 || model == 4 || model == 11;
}

Clock UnpackClock(std::uint32_t v) {
  auto bits = [v](int shift, int width) {
    return static_cast<int>((v >> shift) & ((1u << width) - 1));
  };
  return {2000 + bits(0, 6), bits(6, 4), bits(10, 5), bits(15, 5), bits(20, 6), bits(26, 6)};
}

std::uint32_t PackClock(const Clock& c) {
  auto field = [](int v, int width, int shift) {
    return (static_cast<std::uint32_t>(v) & ((1u << width) - 1)) << shift;
  };
  return field(c.year - 2000, 6, 0) | field(c.month, 4, 6) | field(c.day, 5, 10) |
         field(c.hour, 5, 15) | field(c.minute, 6, 20) | field(c.second, 6, 26);
}

}  // namespace oxisim

namespace oxisim {

bool PacketAssembler::Feed(std::uint8_t b) {
  if (pos_ == 0) {
    if (b == kSync0) packet_[pos_++] = b;
    return false;
  }
  if (pos_ == 1) {
    if (b == kSync1)
      packet_[pos_++] = b;
    else if (b != kSync0)
      pos_ = 0;  // 55 55 AA still syncs on the second 55
    return false;
  }
  packet_[pos_++] = b;
  if (pos_ < kPacketSize) return false;
  pos_ = 0;
  return true;
}

}  // namespace oxisim
