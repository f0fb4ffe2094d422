/*
 * Feeds byte strings to IsValidUtf8 and compares its yes or no with the table.
 */
#include "autorun/core/settings_text.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
  const char* name;
  // A std::string carries its own length, so the ZeroByte case can hold all three bytes; built
  // from the bare literal it would stop after the a.
  std::string bytes;
  bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, TellsUtf8FromOtherBytes) {
  EXPECT_EQ(autorun::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// The refused rows go beyond stray bytes. E2 82 is the ThreeBytes row without its last byte, the
// overlong rows use more bytes than the character needs, and F4 90 80 80 would be 0x110000, one
// past the last code point. Empty text counts as valid.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test,
                         ::testing::Values(Utf8Case{"Ascii", "title=Disc", true},
                                           Utf8Case{"Empty", "", true},
                                           Utf8Case{"TwoBytes", "\xC3\xBC", true},
                                           Utf8Case{"ThreeBytes", "\xE2\x82\xAC", true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x92\xBF", true},
                                           Utf8Case{"Cp1252Letter", "Men\xFC", false},
                                           Utf8Case{"CutSequence", "\xE2\x82", false},
                                           Utf8Case{"LoneContinuation", "\x80", false},
                                           Utf8Case{"Overlong", "\xC0\xAF", false},
                                           Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false},
                                           Utf8Case{"ZeroByte", std::string("a\0b", 3), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
