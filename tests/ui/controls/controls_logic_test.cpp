/*
 * Tables of inputs and expected results check the window-free parts of the shared controls: the
 * step arithmetic behind the spin button, three ways of reading a text field as a number, and the
 * key filter of CEditEx. Each table row becomes a test with its own name, so a failure points at
 * its case. The two strict parsers answer with an empty optional when they refuse a text, while
 * the lenient one yields a plain int, so its rows expect a number even for a text that is none.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/dialog_numbers.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/set_roll_step.h"

namespace {

struct SpinCase {
  unsigned step;
  int max;
  bool up;
  // The lower bound wins over the maximum: with max 0 the result is still 1. A step above the
  // maximum is clamped after the move, so 9 going down with max 5 gives 8, then 5.
  unsigned expected;
};

class SpinRollStepTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinRollStepTest, StaysWithinOneAndTheMaximum) {
  EXPECT_EQ(SpinRollStep(GetParam().step, GetParam().max, GetParam().up), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinRollStepTest,
                         ::testing::Values(SpinCase{5, 5, true, 5}, SpinCase{4, 5, true, 5},
                                           SpinCase{3, 5, true, 4}, SpinCase{1, 5, false, 1},
                                           SpinCase{2, 5, false, 1}, SpinCase{1, 0, true, 1},
                                           SpinCase{1, 0, false, 1}, SpinCase{9, 5, false, 5},
                                           SpinCase{0, 5, false, 5}),  // 0 - 1 wraps, then clamps
                         [](const auto& info) {
                           const SpinCase& c = info.param;
                           // Test names must be unique, so two rows may not share step, max and
                           // direction.
                           return "Step" + std::to_string(c.step) + "Max" + std::to_string(c.max) +
                                  (c.up ? "Up" : "Down");
                         });

struct FieldCase {
  const char* text;
  // Empty for a text that is not wholly an unsigned number, such as "-3", "4x" or 4294967296, one
  // more than 32 bits hold.
  std::optional<unsigned> asUnsigned;
  // The lenient reading of the same text: "4x" gives 4, a text without digits 0, and a value too
  // large stops at 2147483647.
  int asSigned;
};

class DialogFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DialogFieldTest, ReadsAsTheDialogsDo) {
  EXPECT_EQ(platform::ParseUnsignedField(GetParam().text), GetParam().asUnsigned);
  EXPECT_EQ(platform::ReadSignedField(GetParam().text), GetParam().asSigned);
}

// Cases are named by index because texts such as " 7 " or "-3" are not valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, DialogFieldTest,
                         ::testing::Values(FieldCase{"12", 12u, 12}, FieldCase{" 7 ", 7u, 7},
                                           FieldCase{"", std::nullopt, 0},
                                           FieldCase{"abc", std::nullopt, 0},
                                           FieldCase{"-3", std::nullopt, -3},
                                           FieldCase{"4x", std::nullopt, 4}, FieldCase{"0", 0u, 0},
                                           FieldCase{"4294967295", 4294967295u, 2147483647},
                                           FieldCase{"4294967296", std::nullopt, 2147483647}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct SignedFieldCase {
  const char* name;
  const char* text;
  // Blanks around the number and one leading sign are accepted. Values just past either end of int
  // are refused, not clamped as ReadSignedField does.
  std::optional<int> expected;
};

class SignedFieldTest : public ::testing::TestWithParam<SignedFieldCase> {};

TEST_P(SignedFieldTest, TakesOneSignedNumberOnly) {
  EXPECT_EQ(platform::ParseSignedField(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignedFieldTest,
    ::testing::Values(SignedFieldCase{"Plain", "160", 160}, SignedFieldCase{"Blanks", " 7 ", 7},
                      SignedFieldCase{"Negative", "-3", -3}, SignedFieldCase{"Plus", "+4", 4},
                      SignedFieldCase{"Empty", "", std::nullopt},
                      SignedFieldCase{"SignAlone", "-", std::nullopt},
                      SignedFieldCase{"BlankAfterSign", "- 3", std::nullopt},
                      SignedFieldCase{"TrailingLetter", "4x", std::nullopt},
                      SignedFieldCase{"Smallest", "-2147483648", INT_MIN},
                      SignedFieldCase{"Largest", "2147483647", INT_MAX},
                      SignedFieldCase{"TooLarge", "2147483648", std::nullopt},
                      SignedFieldCase{"TooSmall", "-2147483649", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CEditEx, SwallowsCtrlVOnly) {
  // True means the key is consumed. Ctrl+C, Ctrl+X and a plain V have to go on to the control.
  EXPECT_TRUE(CEditEx::PreTranslateMessage('V', true));
  EXPECT_FALSE(CEditEx::PreTranslateMessage('V', false));
  EXPECT_FALSE(CEditEx::PreTranslateMessage('C', true));
  EXPECT_FALSE(CEditEx::PreTranslateMessage('X', true));
}

}  // namespace
