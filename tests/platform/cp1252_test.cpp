/*
 * Checks the conversions between Unicode text and the single-byte Windows code page 1252, with
 * non-ASCII characters spelled as escaped bytes so that the encoding of the source file plays no
 * part. What 1252 cannot hold turns into a question mark, and CharactersNotIn1252 names such
 * characters, so the two must agree on what is lost. The last test cuts UTF-8 text at a character
 * limit.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Zero is left out. Bytes to which 1252 gives no character, such as 0x81, must come back
  // unchanged too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheWindowsCharacters) {
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80\xe9"), "\xe2\x82\xac\xc3\xa9");  // euro, e acute
  EXPECT_EQ(platform::Utf8ToCp1252("M\xc3\xbcller \xe2\x82\xac"), "M\xfcller \x80");
  EXPECT_EQ(platform::Utf8ToCp1252("\xe4\xb8\xad"), "?");  // not in 1252
  // The literal is split because \xffb would be read as one hexadecimal escape.
  EXPECT_EQ(platform::Utf8ToCp1252("a\xff"
                                   "b"),
            "a?b");  // malformed
}

struct NotIn1252Case {
  const char* name;
  const char* text;
  const char* expected;
};

class NotIn1252 : public ::testing::TestWithParam<NotIn1252Case> {};

TEST_P(NotIn1252, NamesWhatWouldBecomeAQuestionMark) {
  EXPECT_EQ(platform::CharactersNotIn1252(GetParam().text), GetParam().expected);
}

// A real question mark in the text is not reported, and malformed input shows up as U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotIn1252,
    ::testing::Values(NotIn1252Case{"AllFit", "M\xc3\xbcller \xe2\x82\xac? \xc5\x93", ""},
                      NotIn1252Case{"Cjk", "\xe6\x9d\xb1\xe4\xba\xac", "\xe6\x9d\xb1\xe4\xba\xac"},
                      NotIn1252Case{"EachOnceInOrder", "a\xe4\xba\xac b\xe6\x9d\xb1\xe4\xba\xac",
                                    "\xe4\xba\xac\xe6\x9d\xb1"},
                      NotIn1252Case{"BeyondTheBasicPlane", "x\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
                      NotIn1252Case{"Malformed", "a\xff", "\xef\xbf\xbd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, TakesUtf16) {
  // "A", e acute, euro, a CJK character, a surrogate pair, a lone surrogate.
  const std::string wide("A\0\xe9\0\xac\x20\x2d\x4e\x3d\xd8\x00\xde\x00\xd8", 14);
  // The surrogate pair is one character and gives one question mark, not two.
  EXPECT_EQ(platform::Utf16LeToCp1252(wide), "A\xe9\x80???");
  EXPECT_EQ(platform::Utf16LeToCp1252(std::string("B\0C", 3)), "B");  // odd last byte
}

TEST(Cp1252, PrefixNeverSplitsACharacter) {
  // The limit counts characters, not bytes: 2 keeps four bytes here.
  EXPECT_EQ(platform::Utf8PrefixFitting("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9");
  EXPECT_EQ(platform::Utf8PrefixFitting("abc", 5), "abc");
  EXPECT_EQ(platform::Utf8PrefixFitting("abc", 0), "");
}

}  // namespace
