#include "autorun/core/str_to_int.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
  const char* name;
  const char* text;
  std::optional<std::int32_t> expected;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ConvertsTheWholeText) {
  EXPECT_EQ(autorun::TryStrToInt(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntTest,
    ::testing::Values(
        IntCase{"Decimal", "480", 480}, IntCase{"Zero", "0", 0},
        IntCase{"LeadingZeros", "0012", 12}, IntCase{"LeadingBlanks", "   12", 12},
        IntCase{"Plus", "+7", 7}, IntCase{"Minus", "-7", -7}, IntCase{"DollarHex", "$1F", 31},
        IntCase{"DollarHexLower", "$1f", 31}, IntCase{"XHex", "x10", 16},
        IntCase{"CapitalXHex", "X10", 16}, IntCase{"ZeroXHex", "0x10", 16},
        IntCase{"ZeroCapitalXHex", "0X1a", 26}, IntCase{"NegativeHex", "-$10", -16},
        IntCase{"BlanksThenHex", "  0x20", 32}, IntCase{"Largest", "2147483647", 2147483647},
        IntCase{"Smallest", "-2147483648", INT32_MIN},
        IntCase{"HexTakesAll32Bits", "$FFFFFFFF", -1},
        IntCase{"HexLargestPositive", "$7FFFFFFF", 2147483647}, IntCase{"Empty", "", std::nullopt},
        IntCase{"BlanksOnly", "   ", std::nullopt}, IntCase{"TrailingBlank", "12 ", std::nullopt},
        IntCase{"TrailingText", "12px", std::nullopt}, IntCase{"TabIsNoBlank", "\t5", std::nullopt},
        IntCase{"SignOnly", "-", std::nullopt}, IntCase{"BlankAfterSign", "- 5", std::nullopt},
        IntCase{"TwoSigns", "--1", std::nullopt}, IntCase{"DollarOnly", "$", std::nullopt},
        IntCase{"ZeroXOnly", "0x", std::nullopt}, IntCase{"XOnly", "x", std::nullopt},
        IntCase{"BadHexDigit", "$1G", std::nullopt}, IntCase{"Fraction", "1.5", std::nullopt},
        IntCase{"Exponent", "1e3", std::nullopt}, IntCase{"Word", "true", std::nullopt},
        IntCase{"DecimalOverflow", "2147483648", std::nullopt},
        IntCase{"NegativeOverflow", "-2147483649", std::nullopt},
        IntCase{"HexOverflow", "$100000000", std::nullopt},
        IntCase{"LongDigitRun", "99999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
