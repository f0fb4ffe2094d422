// The .xls files that the in-process server saves, read back by an
// independent reader (xlrd, through read_xls.py) and compared cell by cell.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/profile.h"
#include "recordings/settings.h"
#include "recordings/spreadsheet/spreadsheet_dispatch.h"
#include "recordings/spreadsheet/spreadsheet_export.h"
#include "recordings/xls/automation_runtime.h"
#include "tests/recordings/spreadsheet/read_xls.h"
#include "tests/recordings/spreadsheet/spreadsheet_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using automation::DispatchPtr;
using automation::Variant;
using spreadsheet_test::RecordingProgress;

// Compares two dumps line by line and reports the first difference only:
// a full dump runs to millions of lines.
void ExpectSameDump(const std::string& actual, const std::string& expected) {
  if (actual == expected) return;
  std::size_t line = 1;
  std::size_t at = 0;
  const std::size_t common = std::min(actual.size(), expected.size());
  // Stops at the first differing byte or at the end of the shorter dump. For "a\nbc" against
  // "a\nbd" both line and at end as 2, and offset 2 is where the differing line starts.
  for (std::size_t i = 0; i < common && actual[i] == expected[i]; ++i) {
    if (actual[i] == '\n') {
      ++line;
      at = i + 1;
    }
  }
  const auto lineAt = [at](const std::string& s) {
    // When one dump is the beginning of the other, at can equal its size, which gives "<end>". In
    // a last line without a newline find returns npos, and substr cuts the huge length down to
    // what is left.
    return at < s.size() ? s.substr(at, s.find('\n', at) - at) : std::string("<end>");
  };
  ADD_FAILURE() << "dumps differ at line " << line << "\n  actual:   " << lineAt(actual)
                << "\n  expected: " << lineAt(expected);
}

std::string Cell(int row, int column, char kind, const std::string& value) {
  return "cell 0 " + std::to_string(row) + " " + std::to_string(column) + " " + kind + " " + value +
         "\n";
}

// The dump the export of `count` samples of MakeSample must give.
std::string ExpectedDump(int count) {
  // Four rows stand above the samples and a sheet ends at row 65536, which leaves 65532 samples to
  // a group.
  constexpr int kGroup = 65532;
  // A full group already opens the next one: 65532 / 65532 + 1 gives 2, so the second group's
  // headings are expected even with no sample under them.
  const int groups = count / kGroup + 1;
  const int rows = 4 + std::min(count, kGroup);
  // The six patient headings set the least width. One group alone would need 5 columns and still
  // gets 6; two groups need 6 + 5 = 11.
  const int columns = std::max(6, 6 * (groups - 1) + 5);
  std::string out = "sheet 0 " + std::to_string(rows) + " " + std::to_string(columns) +
                    " Sheet1\nwidth 0 0 255 2560\n";
  const char* headings[] = {"PatId", "Name", "Gender", "Age", "Height", "Weight"};
  for (int c = 0; c < 6; ++c) out += Cell(0, c, 's', headings[c]);
  out += Cell(1, 0, 'n', "7") + Cell(1, 1, 's', "Zo\xC3\xAB") + Cell(1, 2, 's', "female") +
         Cell(1, 3, 'n', "63") + Cell(1, 4, 's', "178 cm") + Cell(1, 5, 's', "68 kg");
  const char* sampleHeadings[] = {"Num", "Date", "Time", "SpO2", "PR"};
  for (int g = 0; g < groups; ++g) {
    for (int c = 0; c < 5; ++c) out += Cell(3, 6 * g + c, 's', sampleHeadings[c]);
  }
  for (int row = 4; row < rows; ++row) {
    for (int g = 0; g < groups; ++g) {
      // Row 4 of group 1 gives 65532 + 4 - 4 = 65532, the sample whose Num cell reads 65533.
      const int k = g * kGroup + row - 4;
      // k grows with g, so once one group has run out of samples, the groups to its right have
      // too.
      if (k >= count) break;
      const recordings::SampleRecord s = spreadsheet_test::MakeSample(k);
      char date[16];
      char time[16];
      // The date pads month and day but not the year, and the time pads nothing: year 9, May 14
      // and 13:05:09 give "05/14/9" and "13:5:9".
      std::snprintf(date, sizeof date, "%02d/%02d/%d", s.month, s.day, s.year);
      std::snprintf(time, sizeof time, "%d:%d:%d", s.hour, s.minute, s.second);
      out += Cell(row, 6 * g, 'n', std::to_string(k + 1)) + Cell(row, 6 * g + 1, 's', date) +
             Cell(row, 6 * g + 2, 's', time) + Cell(row, 6 * g + 3, 'n', std::to_string(s.spo2)) +
             Cell(row, 6 * g + 4, 'n', std::to_string(s.pulse));
    }
  }
  return out + "sheet 1 0 0 Sheet2\nsheet 2 0 0 Sheet3\n";
}

// The objects the export holds, from the application to the cells of sheet 1.
struct NewWorkbook {
  spreadsheet::Application app;
  spreadsheet::Workbooks workbooks;
  spreadsheet::Workbook workbook;
  spreadsheet::Sheets sheets;
  spreadsheet::Worksheet sheet;
  spreadsheet::Range cells;
};

class SpreadsheetFileTest : public ::testing::Test {
 protected:
  // Starts the server and walks to the cells of a new workbook's first sheet.
  void Open(NewWorkbook& w) {
    // A failing ASSERT returns from Open alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on with objects that were not attached.
    ASSERT_TRUE(w.app.CreateDispatch("Excel.Application"));
    DispatchPtr p;
    ASSERT_TRUE(w.app.GetWorkbooks(&p).ok());
    w.workbooks.AttachDispatch(p);
    ASSERT_TRUE(w.workbooks.Add(Variant::Missing(), &p).ok());
    w.workbook.AttachDispatch(p);
    ASSERT_TRUE(w.workbook.GetSheets(&p).ok());
    w.sheets.AttachDispatch(p);
    ASSERT_TRUE(w.sheets.GetItem(Variant::I2(1), &p).ok());
    w.sheet.AttachDispatch(p);
    ASSERT_TRUE(w.sheet.GetCells(&p).ok());
    w.cells.AttachDispatch(p);
  }

  void SetUp() override {
    recordings::ResetRecordingModel();
    recordings::g_patient = spreadsheet_test::MakePatient();
    // ExpectedDump relies on this setting: its "178 cm" and "68 kg" are the texts for UnitSetup 1.
    ASSERT_TRUE(recordings::settings::Write(recordings::settings::kUnitSetup, 1));
  }
  void TearDown() override { recordings::ResetRecordingModel(); }

  // The file's dump, or "" (with a failure) when the reader refused it.
  std::string ReadBack(const std::string& xls) {
    const std::string dump = dir_.File("dump.txt");
    EXPECT_EQ(spreadsheet_test::RunXlsReader(xls, dump), 0) << "xlrd could not read " << xls;
    return testsupport::ReadFile(dump);
  }

  // The order of these members matters: cwd_ takes its path from dir_, progress_ refers to log_
  // and sink_ to messages_. Each is built after what it uses and destroyed before it.
  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_{dir_.path()};
  recordings::AutomationRuntime automation_;
  std::vector<std::string> log_;
  RecordingProgress progress_{log_};
  platform::RecordingMessageSink messages_;
  platform::ScopedMessageSink sink_{messages_};
};

// FNV-1a over the whole file: a change of any byte changes it.
std::uint64_t Fingerprint(const std::string& bytes) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  // Without the cast a byte from 0x80 up could be sign-extended and flip the upper bits of the
  // hash as well. The product wraps modulo 2^64, which unsigned arithmetic defines.
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return hash;
}

struct CountCase {
  const char* name;
  int count;
  // The size and fingerprint of the file as the writer has always laid it
  // out: a faster writer must not move a byte, not even where a reader
  // would not notice (string order, record choice, padding).
  std::size_t bytes;
  std::uint64_t fingerprint;
};

class SpreadsheetCountTest : public SpreadsheetFileTest,
                             public ::testing::WithParamInterface<CountCase> {};

TEST_P(SpreadsheetCountTest, ReadsBackWithTheSheetLayout) {
  const int count = GetParam().count;
  spreadsheet_test::FillCurrentRecording(count);
  const std::string xls = dir_.File("ID 7  Name Zo\xC3\xAB.xls");

  ASSERT_TRUE(recordings::ExportSpreadsheet(xls, progress_));

  EXPECT_TRUE(messages_.shown.empty());
  // The dialog must step once for each sample, so the empty recording leaves steps at 0.
  EXPECT_EQ(progress_.steps, count);
  EXPECT_EQ(log_.back(), "progress Close");
  ExpectSameDump(ReadBack(xls), ExpectedDump(count));
  const std::string file = testsupport::ReadFile(xls);
  EXPECT_EQ(file.size(), GetParam().bytes);
  EXPECT_EQ(Fingerprint(file), GetParam().fingerprint) << std::hex << Fingerprint(file);
}

// The counts sit on both sides of the group limit. 0 and 1 samples give files of the same size,
// and so do 65532 and 65533, so within each pair only the fingerprint tells the files apart by
// this table.
INSTANTIATE_TEST_SUITE_P(
    Counts, SpreadsheetCountTest,
    ::testing::Values(CountCase{"Empty", 0, 5632, 0x9a0cba1500860f64},
                      CountCase{"One", 1, 5632, 0xbca94bcb374c5c8b},
                      CountCase{"FullGroup", 65532, 6124544, 0xbf8914f52d7009d3},
                      CountCase{"OneIntoSecondGroup", 65533, 6124544, 0x6dcd0ccbab3b652d},
                      CountCase{"FullRecording", recordings::kMaxSamples, 38076928,
                                0x847d2d9e5b5be08e}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpreadsheetFileTest, APathThatCannotBeSavedIsReportedAndEndsTheCommand) {
  spreadsheet_test::FillCurrentRecording(2);
  const std::string xls = dir_.File("missing/out.xls");

  EXPECT_FALSE(recordings::ExportSpreadsheet(xls, progress_));

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Cannot save the workbook as \"" + xls + "\".");
  // The progress dialog has to be closed after a failed save too, not just after a good one.
  EXPECT_EQ(log_.back(), "progress Close");
  EXPECT_FALSE(std::filesystem::exists(xls));
}

// Texts longer than one record (the shared string table goes on in CONTINUE
// records, also in the middle of a string), characters beyond one byte,
// numbers that need eight bytes, replaced and cleared cells, a second sheet.
TEST_F(SpreadsheetFileTest, ServerKeepsEveryKindOfCellThroughTheFile) {
  NewWorkbook w;
  ASSERT_NO_FATAL_FAILURE(Open(w));
  spreadsheet::Worksheet second;
  spreadsheet::Range cells2;
  DispatchPtr p;
  ASSERT_TRUE(w.sheets.GetItem(Variant::Text("Sheet2"), &p).ok());
  second.AttachDispatch(p);
  ASSERT_TRUE(second.GetCells(&p).ok());
  cells2.AttachDispatch(p);
  const spreadsheet::Range& cells = w.cells;

  // The letters cycle, so a byte lost or doubled where the text passes from one record to the next
  // shifts the rest and shows up in the comparison.
  std::string longText;
  for (int i = 0; i < 20000; ++i) longText += static_cast<char>('a' + i % 26);
  std::string euros;
  for (int i = 0; i < 9000; ++i) euros += "\xE2\x82\xAC";  // U+20AC, two bytes in the file
  const std::string emoji = "x\xF0\x9F\x98\x80y";          // a surrogate pair in the file
  // Row and column count from 1 here and from 0 in the dump. ASSERT leaves just the lambda, so a
  // refused cell is reported while the test carries on with the next one.
  const auto put = [&](const spreadsheet::Range& range, int row, int column, Variant value) {
    ASSERT_TRUE(range.SetItem(Variant::I4(row), Variant::I4(column), value).ok());
  };
  put(cells, 1, 1, Variant::Text(longText));
  put(cells, 2, 1, Variant::Text(euros));
  put(cells, 3, 1, Variant::Text(emoji));
  put(cells, 4, 1, Variant::Text("12"));
  put(cells, 4, 1, Variant::Text("replaced"));
  put(cells, 4, 3, Variant::Text("5"));
  // An empty text clears the cell: the expected dump has nothing at row 3, column 2.
  put(cells, 4, 3, Variant::Text(""));
  // Column 2 is set before column 1, yet the dump lists column 1 first. Both texts turn into
  // numbers, -2.5 without its blanks and 1e3 as 1000.
  put(cells, 5, 2, Variant::Text(" -2.5 "));
  put(cells, 5, 1, Variant::Text("1e3"));
  // This is the last column a sheet has, and the number is beyond 536870911, the largest whole
  // number an RK cell holds as an integer.
  put(cells, 6, 256, Variant::I4(1234567890));
  put(cells2, 65536, 1, Variant::Text("last row"));
  const Variant missing = Variant::Missing();
  const std::string xls = dir_.File("kinds.xls");
  ASSERT_TRUE(w.sheet
                  .SaveAs(xls, missing, missing, missing, missing, missing, missing, missing,
                          missing, missing)
                  .ok());
  ASSERT_TRUE(w.app.Quit().ok());

  // The sizes reach to the last used cell, so the one text in row 65536 of Sheet2 gives 65536 rows
  // and 1 column.
  const std::string expected =
      "sheet 0 6 256 Sheet1\n" + Cell(0, 0, 's', longText) + Cell(1, 0, 's', euros) +
      Cell(2, 0, 's', emoji) + Cell(3, 0, 's', "replaced") + Cell(4, 0, 'n', "1000") +
      Cell(4, 1, 'n', "-2.5") + Cell(5, 255, 'n', "1234567890") +
      "sheet 1 65536 1 Sheet2\ncell 1 65535 0 s last row\nsheet 2 0 0 Sheet3\n";
  ExpectSameDump(ReadBack(xls), expected);
}

TEST_F(SpreadsheetFileTest, CellsOutsideTheSheetAndCallsAfterQuitAreRefused) {
  NewWorkbook w;
  ASSERT_NO_FATAL_FAILURE(Open(w));
  DispatchPtr p;
  EXPECT_EQ(w.sheets.GetItem(Variant::I2(4), &p).code, automation::kBadIndex);
  const spreadsheet::Range& cells = w.cells;

  // Each pair breaks one limit by one step: rows run from 1 to 65536 and columns from 1 to 256.
  for (const auto& [row, column] : {std::pair{0, 1}, {65537, 1}, {1, 0}, {1, 257}}) {
    const auto result = cells.SetItem(Variant::I4(row), Variant::I4(column), Variant::Text("x"));
    EXPECT_EQ(result.code, automation::kException) << row << "," << column;
  }
  EXPECT_EQ(cells.SetItem(Variant::Text("1"), Variant::I4(1), Variant::Text("x")).code,
            automation::kTypeMismatch);
  ASSERT_TRUE(w.app.Quit().ok());
  // The same cell would be valid before Quit. The wrapper still exists afterwards, but its calls
  // must come back with an error.
  EXPECT_EQ(cells.SetItem(Variant::I4(1), Variant::I4(1), Variant::Text("x")).code,
            automation::kDisconnected);
}

}  // namespace
