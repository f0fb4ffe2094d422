/*
 * Checks that letters in the pattern parts of a dialog filter become two-case classes while the
 * description parts stay as written.
 */
#include "shell/file_filter.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
  const char* name;
  const char* filter;
  const char* expected;
};

class CaseFreeFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CaseFreeFilter, MatchesEitherCaseAndKeepsTheTexts) {
  // The fixture bears the function's name, so the call needs the app:: prefix.
  EXPECT_EQ(app::CaseFreeFilter(GetParam().filter), GetParam().expected);
}

// In "(*.dat)|.dat" only the part after the bar changes, to .[dD][aA][tT].
INSTANTIATE_TEST_SUITE_P(
    Filters, CaseFreeFilter,
    ::testing::Values(
        FilterCase{"SavedRecordings", "Data file(*.dat)|*.dat", "Data file(*.dat)|*.[dD][aA][tT]"},
        FilterCase{"SeveralTypes", "(*.dat)|.dat|(*.txt)|.txt||",
                   "(*.dat)|.[dD][aA][tT]|(*.txt)|.[tT][xX][tT]||"},
        FilterCase{"SeveralPatterns", "Files|*.dat;*.x1", "Files|*.[dD][aA][tT];*.[xX]1"},
        FilterCase{"EverythingStays", "All Files (*.*)|*", "All Files (*.*)|*"},
        FilterCase{"BracketsStay", "Any|*.[dD]at", "Any|*.[dD][aA][tT]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
