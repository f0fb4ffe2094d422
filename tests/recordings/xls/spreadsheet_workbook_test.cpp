// The rule by which a text entered into a cell becomes a number, and the
// cells a sheet keeps after any order of sets, replacements and clears.
#include "recordings/xls/spreadsheet_workbook.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct NumberCase {
  const char* name;
  const char* text;
  bool number;
  // Not looked at when number is false; the 0 in those cases is a filler.
  double value;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, FollowsTheRule) {
  const NumberCase& c = GetParam();
  const auto parsed = spreadsheet::ParseNumberText(c.text);
  // Has to be fatal, since the comparison below dereferences parsed when a number is expected.
  ASSERT_EQ(parsed.has_value(), c.number);
  if (c.number) {
    EXPECT_DOUBLE_EQ(*parsed, c.value);
  }
}

// The whole text must be one decimal number, with blanks allowed around it but not inside. "inf"
// and "0x10", which strtod would take, are refused, and so is "1e999", which overflows a double.
// 4294967297 is 2^32 + 1 and would come out as 1 if it were kept in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextTest,
    ::testing::Values(
        NumberCase{"Integer", "65533", true, 65533}, NumberCase{"LeadingZeros", "007", true, 7},
        NumberCase{"Zero", "0", true, 0}, NumberCase{"NineDigits", "999999999", true, 999999999},
        NumberCase{"BeyondAWord", "4294967297", true, 4294967297.0},
        NumberCase{"DigitsThenBlank", "12 ", true, 12}, NumberCase{"Signs", "-12", true, -12},
        NumberCase{"Plus", "+4", true, 4}, NumberCase{"Fraction", "2.5", true, 2.5},
        NumberCase{"BareFraction", ".5", true, 0.5}, NumberCase{"Exponent", "1E3", true, 1000},
        NumberCase{"Blanks", "  42 ", true, 42}, NumberCase{"Date", "05/14/9", false, 0},
        NumberCase{"Time", "13:5:9", false, 0}, NumberCase{"WithUnit", "178 cm", false, 0},
        NumberCase{"Empty", "", false, 0}, NumberCase{"Blank", " ", false, 0},
        NumberCase{"SignOnly", "-", false, 0}, NumberCase{"Dot", ".", false, 0},
        NumberCase{"Infinity", "inf", false, 0}, NumberCase{"Hex", "0x10", false, 0},
        NumberCase{"OpenExponent", "1e", false, 0}, NumberCase{"TooLarge", "1e999", false, 0},
        NumberCase{"InnerBlank", "1 2", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One call on a sheet: 's' sets a number, 't' a text (its index), 'c'
// clears, 'r' reads the rows in between.
struct SheetOp {
  char what;
  int row;
  int column;
  // Holds the number for 's' and the text index for 't'. A clear ignores it, and 'r' ignores row
  // and column as well.
  double value;
};

struct SheetCase {
  const char* name;
  std::vector<SheetOp> ops;
  const char* rows;  // each row "index:" then its cells "column=value", rows by "|"
};

// The value a stored cell reads back as: an RK integer, a number or a text.
std::string ValueText(const spreadsheet::SheetData& sheet, const spreadsheet::RowCell& c) {
  switch (c.kind) {
    case spreadsheet::StoredKind::Rk:
      // An RK value keeps two flag bits below its 30-bit integer. The signed cast must come before
      // the shift to keep negative numbers: -7 is stored as -7 * 4 + 2 = -26, and -26 >> 2 gives
      // -7 again.
      return std::to_string(static_cast<std::int32_t>(c.value) >> 2);
    // Here c.value is what the sheet looks the number up by, not the number itself. The result has
    // six decimals, so 2.5 reads "2.500000".
    case spreadsheet::StoredKind::Number: return std::to_string(sheet.Number(c.value));
    default: return "t" + std::to_string(c.value);
  }
}

std::string Dump(spreadsheet::SheetData& sheet) {
  sheet.Arrange();
  spreadsheet::RowReader reader(sheet);
  std::string out;
  const auto block = std::make_unique<spreadsheet::RowBlock>();
  // Rows are read in blocks, the last one cut to the rows that remain. The same block is filled
  // again on each pass, so its rows are turned into text before the next read.
  for (int first = 0; first < reader.EndRow(); first += spreadsheet::kRowsPerBlock) {
    const int count = std::min(spreadsheet::kRowsPerBlock, reader.EndRow() - first);
    reader.ReadBlock(first, count, *block);
    for (int i = 0; i < count; ++i) {
      // The separator goes before each row except row 0. A row without cells still prints its
      // index, as in "0: 0=2|1:|2: 0=1".
      if (first + i) out += "|";
      out += std::to_string(first + i) + ":";
      for (const spreadsheet::RowCell& c : block->Row(i)) {
        out += " " + std::to_string(c.column) + "=" + ValueText(sheet, c);
      }
    }
  }
  return out;
}

class SheetCellsTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetCellsTest, KeepsTheLastWordOnEachCellInColumnOrder) {
  spreadsheet::SheetData sheet("Sheet1");
  for (const SheetOp& op : GetParam().ops) {
    using spreadsheet::Cell;
    using spreadsheet::CellKind;
    const auto column = static_cast<std::uint16_t>(op.column);
    if (op.what == 's') sheet.SetCell(op.row, Cell{column, CellKind::Number, 0, op.value});
    if (op.what == 't') {
      sheet.SetCell(op.row, Cell{column, CellKind::Text, static_cast<std::uint32_t>(op.value), 0});
    }
    if (op.what == 'c') sheet.ClearCell(op.row, op.column);
    // The text is thrown away; the call is made to arrange and read the sheet midway, so that the
    // sets and clears after it act on a sheet that has already been arranged.
    if (op.what == 'r') Dump(sheet);
  }
  EXPECT_EQ(Dump(sheet), GetParam().rows);
}

// Empty rows are listed just when a used row follows. In ReadInBetween row 1 loses its single cell
// but stays as "1:" because row 2 is set later, while in ClearedCellLeavesNoRow nothing is left
// and the dump is empty. Clearing a cell below the used rows must not add rows either. In
// NumbersBeyondRk the six decimals show which values are stored as full numbers: 2.5 and 1e12 are,
// -7 is not.
INSTANTIATE_TEST_SUITE_P(
    Orders, SheetCellsTest,
    ::testing::Values(
        SheetCase{"Empty", {}, ""},
        SheetCase{
            "RowAfterRow", {{'s', 0, 0, 1}, {'t', 0, 1, 4}, {'s', 1, 0, 2}}, "0: 0=1 1=t4|1: 0=2"},
        SheetCase{"RowsSkippedAndRevisited",
                  {{'s', 2, 0, 1}, {'s', 0, 0, 2}, {'s', 2, 6, 3}, {'s', 0, 6, 4}},
                  "0: 0=2 6=4|1:|2: 0=1 6=3"},
        SheetCase{
            "RightToLeft", {{'s', 0, 5, 1}, {'s', 0, 2, 2}, {'s', 0, 9, 3}}, "0: 2=2 5=1 9=3"},
        SheetCase{"Replaced", {{'s', 0, 1, 5}, {'s', 0, 2, 6}, {'t', 0, 1, 7}}, "0: 1=t7 2=6"},
        SheetCase{"Cleared", {{'s', 0, 1, 5}, {'s', 0, 2, 6}, {'c', 0, 1, 0}}, "0: 2=6"},
        SheetCase{"SetAgainAfterClear", {{'s', 0, 1, 5}, {'c', 0, 1, 0}, {'s', 0, 1, 8}}, "0: 1=8"},
        SheetCase{"ClearedCellLeavesNoRow", {{'s', 1, 1, 5}, {'c', 1, 1, 0}}, ""},
        SheetCase{"DownAColumnThenBackUp",
                  {{'s', 0, 2, 1}, {'s', 1, 2, 2}, {'s', 2, 2, 3}, {'s', 1, 2, 9}, {'s', 0, 4, 5}},
                  "0: 2=1 4=5|1: 2=9|2: 2=3"},
        SheetCase{
            "ColumnsAcrossBlocksOfRows",
            {{'s', 40, 3, 1}, {'s', 0, 3, 2}, {'s', 31, 1, 3}, {'s', 32, 1, 4}, {'s', 33, 0, 5}},
            "0: 3=2|1:|2:|3:|4:|5:|6:|7:|8:|9:|10:|11:|12:|13:|14:|15:|16:|17:|18:|19:|"
            "20:|21:|22:|23:|24:|25:|26:|27:|28:|29:|30:|31: 1=3|32: 1=4|33: 0=5|34:|35:|"
            "36:|37:|38:|39:|40: 3=1"},
        SheetCase{"NumbersBeyondRk",
                  {{'s', 0, 0, 2.5}, {'s', 0, 1, 1e12}, {'s', 0, 2, -7}},
                  "0: 0=2.500000 1=1000000000000.000000 2=-7"},
        SheetCase{"ClearBeyondTheRowsAddsNone", {{'s', 0, 0, 1}, {'c', 3, 0, 0}}, "0: 0=1"},
        SheetCase{"ReadInBetween",
                  {{'s', 0, 3, 1},
                   {'s', 1, 0, 2},
                   {'r', 0, 0, 0},
                   {'s', 0, 1, 3},
                   {'c', 1, 0, 0},
                   {'r', 0, 0, 0},
                   {'s', 0, 3, 4},
                   {'s', 2, 0, 5}},
                  "0: 1=3 3=4|1:|2: 0=5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
