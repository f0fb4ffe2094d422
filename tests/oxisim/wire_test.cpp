// The simulator's encodings against the examples the protocol gives, written
// out byte by byte here.
#include <gtest/gtest.h>

#include "tools/oxisim/wire.h"

namespace {

using oxisim::Sample;

struct GroupCase {
  Sample sample;
  std::array<std::uint8_t, 8> normal;
};

TEST(WireTest, GroupsMatchTheDocumentedExamples) {
  const GroupCase cases[] = {
      {{1, 2015, 6, 20, 13, 45, 30, 97, 72, 0}, {0x81, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x24, 0x00}},
      {{2, 2015, 6, 20, 13, 45, 30, 97, 200, 300},
       {0x82, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x64, 0x96}},
  };
  // Both directions are held against bytes written out here, since an encoder and a decoder that
  // share one mistake would still pass a round trip.
  for (const GroupCase& c : cases) {
    EXPECT_EQ(oxisim::EncodeGroup(c.sample), c.normal);
    EXPECT_EQ(oxisim::DecodeGroup(c.normal), c.sample);
  }
  // These are the bytes of the first row with the leading 0x81 lowered to 0x80; DecodeGroup must
  // turn them down instead of giving a sample.
  EXPECT_FALSE(oxisim::DecodeGroup({0x80, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x24, 0x00}));
}

TEST(WireTest, ClockPacksAsDocumented) {
  struct Case {
    oxisim::Clock clock;
    std::uint32_t packed;
  };
  const Case cases[] = {
      {{2024, 12, 19, 13, 45, 30}, 0x7AD6CF18},
      {{2000, 1, 1, 0, 0, 0}, 0x00000440},
      {{2063, 12, 31, 23, 59, 59}, 0xEFBBFF3F},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(oxisim::PackClock(c.clock), c.packed);
    EXPECT_EQ(oxisim::UnpackClock(c.packed), c.clock);
  }
}

TEST(WireTest, AssemblerFindsPacketsAmongStrayBytes) {
  // 0x55 0x13 is a false start. In 0x55 0x55 0xAA the second 0x55 has to count as a new start, or
  // the packet ending in 0xFD (0xFA + 0x01 + 0x02) would be lost. The 0xAA after that packet has
  // no 0x55 before it and is skipped.
  const std::vector<std::uint8_t> stream = {0x00, 0x55, 0x13, 0x55, 0x55, 0xAA, 0xFA, 0x01, 0x02,
                                            0xFD, 0xAA, 0x55, 0xAA, 0xF3, 0x00, 0x00, 0xF3};
  oxisim::PacketAssembler a;
  std::vector<oxisim::Packet> got;
  for (std::uint8_t b : stream)
    if (a.Feed(b)) got.push_back(a.packet());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (oxisim::Packet{0x55, 0xAA, 0xFA, 0x01, 0x02, 0xFD}));
  EXPECT_EQ(got[1], (oxisim::Packet{0x55, 0xAA, 0xF3, 0x00, 0x00, 0xF3}));
}

}  // namespace
