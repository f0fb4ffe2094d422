#include "autorun/core/url_decode.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct DecodeCase {
  const char* name;
  std::string text;
  // A std::string, since the s literals below hold zero bytes at which a C string would be cut.
  std::string expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class UrlDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(UrlDecodeTest, Decodes) {
  EXPECT_EQ(autorun::UrlDecode(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlDecodeTest,
    ::testing::Values(
        DecodeCase{"Empty", "", ""}, DecodeCase{"Plain", "macro:close", "macro:close"},
        DecodeCase{"EscapedBlank", "a%20b", "a b"}, DecodeCase{"PlusIsABlank", "a+b", "a b"},
        DecodeCase{"BothCases", "%4a%4A", "JJ"},
        DecodeCase{"Utf8Bytes", "%E2%82%AC", "\xE2\x82\xAC"},
        DecodeCase{"EscapedPercent", "100%25", "100%"}, DecodeCase{"EscapedPlus", "%2B", "+"},
        DecodeCase{"TrailingPercentAndOne", "close%4", "close\0"s},
        DecodeCase{"TrailingPercent", "close%", "close\0"s},
        DecodeCase{"TrailingPairCutOffEndsTheText", "a%4", "a\0"s},
        DecodeCase{"NoHexPairGivesZero", "a%zzb", "a\0b"s},
        DecodeCase{"PercentAfterPercent", "%%41", "\0001"s}),
    [](const auto& info) { return std::string(info.param.name); });

struct HexCase {
  const char* name;
  char first;
  char second;
  unsigned char expected;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << c.name; }

class HexPairToCharTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexPairToCharTest, MakesOneByte) {
  // Compared unsigned: 0xFF in a signed char would be -1 and differ from 255.
  EXPECT_EQ(static_cast<unsigned char>(autorun::HexPairToChar(GetParam().first, GetParam().second)),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexPairToCharTest,
    ::testing::Values(HexCase{"Digits", '4', '1', 0x41}, HexCase{"Upper", 'F', 'F', 0xFF},
                      HexCase{"Lower", 'a', 'b', 0xAB}, HexCase{"Mixed", '9', 'c', 0x9C},
                      HexCase{"Zero", '0', '0', 0}, HexCase{"BadFirst", 'g', '1', 0},
                      HexCase{"BadSecond", '1', 'G', 0}, HexCase{"Blank", ' ', '1', 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
