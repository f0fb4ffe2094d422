#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheWindowsCharacters) {
  EXPECT_EQ(platform::Cp1252ToUtf8("\x80\xe9"), "\xe2\x82\xac\xc3\xa9");  // euro, e acute
  EXPECT_EQ(platform::Utf8ToCp1252("M\xc3\xbcller \xe2\x82\xac"), "M\xfcller \x80");
  EXPECT_EQ(platform::Utf8ToCp1252("\xe4\xb8\xad"), "?");      // not in 1252
  EXPECT_EQ(platform::Utf8ToCp1252("a\xff" "b"), "a?b");       // malformed
}

TEST(Cp1252, TakesUtf16) {
  // "A", e acute, euro, a CJK character, a surrogate pair, a lone surrogate.
  const std::string wide("A\0\xe9\0\xac\x20\x2d\x4e\x3d\xd8\x00\xde\x00\xd8", 14);
  EXPECT_EQ(platform::Utf16LeToCp1252(wide), "A\xe9\x80???");
  EXPECT_EQ(platform::Utf16LeToCp1252(std::string("B\0C", 3)), "B");  // odd last byte
}

TEST(Cp1252, PrefixNeverSplitsACharacter) {
  EXPECT_EQ(platform::Utf8PrefixFitting("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9");
  EXPECT_EQ(platform::Utf8PrefixFitting("abc", 5), "abc");
  EXPECT_EQ(platform::Utf8PrefixFitting("abc", 0), "");
}

}  // namespace
