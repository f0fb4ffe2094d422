// The rule by which a text entered into a cell becomes a number.
#include "recordings/xls/spreadsheet_workbook.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
  const char* name;
  const char* text;
  bool number;
  double value;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, FollowsTheRule) {
  const NumberCase& c = GetParam();
  const auto parsed = spreadsheet::ParseNumberText(c.text);
  ASSERT_EQ(parsed.has_value(), c.number);
  if (c.number) {
    EXPECT_DOUBLE_EQ(*parsed, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextTest,
    ::testing::Values(NumberCase{"Integer", "65533", true, 65533},
                      NumberCase{"LeadingZeros", "007", true, 7},
                      NumberCase{"Signs", "-12", true, -12}, NumberCase{"Plus", "+4", true, 4},
                      NumberCase{"Fraction", "2.5", true, 2.5},
                      NumberCase{"BareFraction", ".5", true, 0.5},
                      NumberCase{"Exponent", "1E3", true, 1000},
                      NumberCase{"Blanks", "  42 ", true, 42},
                      NumberCase{"Date", "05/14/9", false, 0},
                      NumberCase{"Time", "13:5:9", false, 0},
                      NumberCase{"WithUnit", "178 cm", false, 0},
                      NumberCase{"Empty", "", false, 0}, NumberCase{"Blank", " ", false, 0},
                      NumberCase{"SignOnly", "-", false, 0}, NumberCase{"Dot", ".", false, 0},
                      NumberCase{"Infinity", "inf", false, 0},
                      NumberCase{"Hex", "0x10", false, 0},
                      NumberCase{"OpenExponent", "1e", false, 0},
                      NumberCase{"TooLarge", "1e999", false, 0},
                      NumberCase{"InnerBlank", "1 2", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
