#include "autorun/core/text_search.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct PosFromCase {
  const char* name;
  const char* sub;
  const char* text;
  // A 1-based start, not an offset to add to the result; 0 and negative values act like 1.
  int from;
  bool ignoreCase;
  int expected;
};

void PrintTo(const PosFromCase& c, std::ostream* os) { *os << c.name; }

class PosFromTest : public ::testing::TestWithParam<PosFromCase> {};

TEST_P(PosFromTest, CountsFromTheStartOfTheWholeText) {
  const auto& c = GetParam();
  EXPECT_EQ(autorun::PosFrom(c.sub, c.text, c.from, c.ignoreCase), c.expected);
}

// "b" stands at 2 and 5 in "abcabc": a start of 2 still finds 2, 3 finds 5 and 6 finds nothing. An
// empty sub gives 0, unlike std::string::find, which would report a match at the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosFromTest,
    ::testing::Values(PosFromCase{"FromZeroSearchesAll", "b", "abcabc", 0, false, 2},
                      PosFromCase{"FromOneSearchesAll", "b", "abcabc", 1, false, 2},
                      PosFromCase{"NegativeSearchesAll", "b", "abcabc", -4, false, 2},
                      PosFromCase{"FromTheMatchItself", "b", "abcabc", 2, false, 2},
                      PosFromCase{"SkipsEarlierMatches", "b", "abcabc", 3, false, 5},
                      PosFromCase{"NoneAfterFrom", "b", "abcabc", 6, false, 0},
                      PosFromCase{"FromBeyondTheEnd", "b", "abcabc", 9, false, 0},
                      PosFromCase{"CaseCounts", "B", "abc", 0, false, 0},
                      PosFromCase{"IgnoringCase", "B", "abc", 0, true, 2},
                      PosFromCase{"IgnoringCaseBothWays", "cd", "abCD", 0, true, 3},
                      PosFromCase{"EmptySub", "", "abc", 0, false, 0},
                      PosFromCase{"EmptyText", "a", "", 0, false, 0},
                      PosFromCase{"SubLongerThanText", "abcd", "abc", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LastPosCase {
  const char* name;
  const char* sub;
  const char* text;
  bool ignoreCase;
  int expected;
};

void PrintTo(const LastPosCase& c, std::ostream* os) { *os << c.name; }

class LastPosTest : public ::testing::TestWithParam<LastPosCase> {};

TEST_P(LastPosTest, FindsTheLastFullOccurrence) {
  const auto& c = GetParam();
  EXPECT_EQ(autorun::LastPos(c.sub, c.text, c.ignoreCase), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastPosTest,
                         ::testing::Values(LastPosCase{"LastSeparator", "\\", "a\\b\\c", false, 4},
                                           LastPosCase{"LongerSub", "ab", "abab", false, 3},
                                           LastPosCase{"OverlappingRuns", "aa", "aaa", false, 2},
                                           LastPosCase{"PartialAtTheEndDoesNotCount", "abc",
                                                       "abcab", false, 1},
                                           LastPosCase{"Absent", "x", "abc", false, 0},
                                           LastPosCase{"CaseCounts", "B", "abab", false, 0},
                                           LastPosCase{"IgnoringCase", "B", "abab", true, 4},
                                           LastPosCase{"EmptySub", "", "abc", false, 0},
                                           LastPosCase{"EmptyText", "a", "", false, 0},
                                           LastPosCase{"WholeText", "abc", "abc", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
  const char* name;
  const char* text;
  const char* token;
  const char* replacement;
  const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceFirstTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFirstTest, ReplacesOnlyTheFirstExactOccurrence) {
  const auto& c = GetParam();
  EXPECT_EQ(autorun::ReplaceFirst(c.text, c.token, c.replacement), c.expected);
}

// An empty token leaves the text as it is, where std::string::find would match at 0 and put the
// replacement in front. The separator after a token stays, so an empty replacement turns favpath\x
// into \x.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFirstTest,
    ::testing::Values(
        ReplaceCase{"AtTheStart", "cdrompath\\x", "cdrompath", "/d", "/d\\x"},
        ReplaceCase{"SecondStays", "cdrompath\\cdrompath", "cdrompath", "/d", "/d\\cdrompath"},
        ReplaceCase{"InTheMiddle", "a cdrompath b", "cdrompath", "/d", "a /d b"},
        ReplaceCase{"CapitalsAreNotTheToken", "CDROMPATH\\x", "cdrompath", "/d", "CDROMPATH\\x"},
        ReplaceCase{"Absent", "docs\\x", "cdrompath", "/d", "docs\\x"},
        ReplaceCase{"EmptyReplacement", "favpath\\x", "favpath", "", "\\x"},
        ReplaceCase{"EmptyToken", "abc", "", "/d", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
  EXPECT_EQ(autorun::Trim(" \t macro:close \r\n"), "macro:close");
  // The s suffix keeps the zero bytes: as a plain C string this text would end before its first
  // letter.
  EXPECT_EQ(autorun::Trim("\0close\0"s), "close");
  EXPECT_EQ(autorun::Trim("  a b  "), "a b");
  EXPECT_EQ(autorun::Trim(" \t "), "");
  // These bytes are negative where char is signed, so a plain comparison with the blank would take
  // them for control characters and eat the letter.
  EXPECT_EQ(autorun::Trim("\xC3\xA9"), "\xC3\xA9");  // UTF-8 bytes are no blanks
}

}  // namespace
