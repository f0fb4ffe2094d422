/*
 * Stores known numbers in both byte orders and compares the bytes in memory, then reads them back.
 * ByteReader is taken through a seven-byte buffer, where a read either yields a whole field and
 * moves on, or fails and moves nothing.
 */
#include "platform/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(ByteOrder, BothOrdersStoreAndLoadTheSameValue) {
  std::uint8_t b[4];
  StoreLe32(b, 0x11223344u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b), 4), "\x44\x33\x22\x11");
  EXPECT_EQ(LoadLe32(b), 0x11223344u);
  // Only the first two bytes, 44 33, are read, which gives the low half of the value.
  EXPECT_EQ(LoadLe16(b), 0x3344u);
  StoreBe32(b, 0x11223344u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b), 4), "\x11\x22\x33\x44");
  EXPECT_EQ(LoadBe32(b), 0x11223344u);
  EXPECT_EQ(LoadBe16(b), 0x1122u);
  StoreBe16(b, 0xFE01);
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[1], 0x01);
  std::string out;
  AppendLe16(out, 0xFFFE);
  AppendLe32(out, 0x80000001u);
  // The length is given because the text holds zero bytes, at which a plain literal would end.
  EXPECT_EQ(out, std::string("\xFE\xFF\x01\x00\x00\x80", 6));
}

TEST(ByteReader, ReadsFieldsInOrderAndNothingPastTheEnd) {
  ByteReader in(std::string_view("\x01\x02\x03\x04\x05\x06\x07", 7));
  std::uint8_t u8 = 0;
  std::uint16_t u16 = 0;
  std::uint32_t u32 = 0;
  ASSERT_TRUE(in.U8(u8));
  ASSERT_TRUE(in.U16(u16));
  ASSERT_TRUE(in.U16Be(u16));
  EXPECT_EQ(u8, 0x01);
  // The big-endian read of 04 05 has replaced the value of the read before it. One, two and two
  // bytes are used, so two of the seven remain.
  EXPECT_EQ(u16, 0x0405);
  EXPECT_EQ(in.Remaining(), 2u);
  // A field longer than what is left fails and leaves the bytes to read.
  EXPECT_FALSE(in.U32(u32));
  EXPECT_FALSE(in.U32Be(u32));
  EXPECT_EQ(in.Remaining(), 2u);
  std::string_view rest;
  EXPECT_FALSE(in.Take(3, rest));
  ASSERT_TRUE(in.Take(2, rest));
  EXPECT_EQ(rest, "\x06\x07");
  EXPECT_FALSE(in.U8(u8));
}

}  // namespace
