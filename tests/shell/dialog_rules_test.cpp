// The rules of the settings, other-ID and title dialogs, without a display.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/model.h"
#include "recordings/patient_file.h"
#include "shell/analysis_setup_rules.h"
#include "shell/other_id_rules.h"
#include "shell/title_rule.h"
#include "tests/shell/fake_frame.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace app;

// ---- Analysis setup ----

struct SpinCase {
  // Also the suffix of the generated test's name, so it must be unique in the table and use
  // letters, digits and underscores alone.
  const char* name;
  int row;
  unsigned value;
  bool up;
  unsigned expected;
};

class AnalysisSpinTest : public ::testing::TestWithParam<SpinCase> {};

// A step moves the value by one and the result is then held within the row's range: 88 gives 89,
// while 500 going down becomes 499 and is held at 100.
TEST_P(AnalysisSpinTest, StepsAndHoldsTheRowsRange) {
  const SpinCase& c = GetParam();
  EXPECT_EQ(SpinAnalysisValue(c.row, c.value, c.up), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisSpinTest,
    ::testing::Values(
        SpinCase{"UpAt100", 0, 100, true, 100}, SpinCase{"DownAt40", 0, 40, false, 40},
        SpinCase{"UpInside", 1, 88, true, 89}, SpinCase{"DownInside", 1, 88, false, 87},
        SpinCase{"PrUpAt300", 2, 300, true, 300}, SpinCase{"PrDownAt15", 3, 15, false, 15},
        SpinCase{"EventDownAt1", 4, 1, false, 1}, SpinCase{"EventUpAt20", 5, 20, true, 20},
        // Typed values beyond the range come back to its ends.
        SpinCase{"DownFrom500", 0, 500, false, 100}, SpinCase{"UpFrom3", 2, 3, true, 15},
        // 0 - 1 wraps round as an unsigned number and lands on the maximum.
        SpinCase{"DownFrom0", 0, 0, false, 100}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  int row;
  const char* text;
  LeaveAnswer answer;
};

class AnalysisLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(AnalysisLeaveTest, TakesValuesInRangeAndRestoresOthers) {
  EXPECT_EQ(CheckLeftField(GetParam().row, GetParam().text), GetParam().answer);
}

// The ends themselves are taken and one beyond is restored, as 40 and 39 on row 1 show. Text that
// gives no number above zero gets Nothing instead of Restore. 99999999999 does not fit in 32 bits
// and must still count as too large, not as unreadable.
INSTANTIATE_TEST_SUITE_P(Cases, AnalysisLeaveTest,
                         ::testing::Values(LeaveCase{"Typed120", 0, "120", LeaveAnswer::Restore},
                                           LeaveCase{"Low39", 1, "39", LeaveAnswer::Restore},
                                           LeaveCase{"LowEnd", 1, "40", LeaveAnswer::Take},
                                           LeaveCase{"HighEnd", 0, "100", LeaveAnswer::Take},
                                           LeaveCase{"Pr301", 2, "301", LeaveAnswer::Restore},
                                           LeaveCase{"Pr15", 3, "15", LeaveAnswer::Take},
                                           LeaveCase{"Event21", 4, "21", LeaveAnswer::Restore},
                                           LeaveCase{"Event1", 5, "1", LeaveAnswer::Take},
                                           LeaveCase{"Empty", 0, "", LeaveAnswer::Nothing},
                                           LeaveCase{"Zero", 0, "0", LeaveAnswer::Nothing},
                                           LeaveCase{"Negative", 2, "-5", LeaveAnswer::Nothing},
                                           LeaveCase{"Huge", 0, "99999999999",
                                                     LeaveAnswer::Restore}),
                         [](const auto& info) { return std::string(info.param.name); });

// This rule sees the text without its row, so it cannot judge a range: 120 stays here, and
// CheckLeftField restores it on row 0. "-3" stays because it reads as a number other than zero,
// while "x" counts as zero.
TEST(AnalysisChange, RestoresOnlyATextThatReadsAsZero) {
  for (const char* text : {"", "0", "00", "x"}) EXPECT_TRUE(ChangedFieldRestores(text)) << text;
  for (const char* text : {"1", "120", "-3"}) EXPECT_FALSE(ChangedFieldRestores(text)) << text;
}

class SettingsTest : public ::testing::Test {
 protected:
  // The order matters: cwd takes its path from dir, so dir must be built first and outlive it. The
  // settings functions are given no path and find the file through the current directory.
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd{dir.path()};
  std::string SettingsText() { return testsupport::ReadFile(dir.File("Pulvane-KR-KRZ.ini")); }
};

TEST_F(SettingsTest, StoredValuesFallBackToTheDefaults) {
  for (int row = 0; row < kAnalysisRowCount; ++row)
    EXPECT_EQ(StoredAnalysisValue(row), kAnalysisRows[row].defaultValue);
  EXPECT_EQ(kAnalysisRows[0].defaultValue, 94u);
  EXPECT_EQ(kAnalysisRows[5].defaultValue, 6u);
  // Each key fails in its own way: row 1 stores 0, row 2 an empty value, row 3 no number, and row
  // 4 has no key at all. These four give the default.
  testsupport::WriteFile(dir.File("Pulvane-KR-KRZ.ini"),
                         "[setup]\r\nSaturationsHigh=97\r\nSaturationsLow=0\r\nPrHigh=\r\n"
                         "PrLow=abc\r\nPulseEvent=-2\r\n");
  EXPECT_EQ(StoredAnalysisValue(0), 97u);
  EXPECT_EQ(StoredAnalysisValue(1), 88u);  // a stored 0 gives the default
  EXPECT_EQ(StoredAnalysisValue(2), 150u);
  EXPECT_EQ(StoredAnalysisValue(3), 60u);
  EXPECT_EQ(StoredAnalysisValue(4), 4u);
  // -2 is not zero, so it does not give the default; as a 32-bit unsigned number it reads
  // 4294967294.
  EXPECT_EQ(StoredAnalysisValue(5), static_cast<unsigned>(-2));
}

TEST_F(SettingsTest, WritesTheSixValuesInRowOrder) {
  // No file exists yet, so this write also has to create it with its section. The position of a
  // value is its row, which the loop below relies on.
  WriteAnalysisValues({95, 85, 140, 50, 3, 7});
  EXPECT_EQ(SettingsText(),
            "[setup]\r\nSaturationsHigh=95\r\nSaturationsLow=85\r\nPrHigh=140\r\nPrLow=50\r\n"
            "DesaturationsEvent=3\r\nPulseEvent=7\r\n");
  for (int row = 0; row < kAnalysisRowCount; ++row)
    EXPECT_EQ(StoredAnalysisValue(row), (AnalysisValues{95, 85, 140, 50, 3, 7}[row]));
}

TEST(AnalysisPairs, HighMustLieAboveLow) {
  // Pair 0 compares values 0 and 1, pair 1 values 2 and 3. Equal values fail, and a pair is judged
  // alone: the same six values pass for pair 1 because 150 lies above 60.
  EXPECT_FALSE(PairInOrder({90, 90, 150, 60, 4, 6}, kAnalysisPairs[0]));
  EXPECT_TRUE(PairInOrder({90, 90, 150, 60, 4, 6}, kAnalysisPairs[1]));
  EXPECT_FALSE(PairInOrder({94, 88, 60, 61, 4, 6}, kAnalysisPairs[1]));
  EXPECT_EQ(kAnalysisPairs[0].message, 59147);
  EXPECT_EQ(kAnalysisPairs[1].message, 59148);
}

// ---- Other-ID selection ----

struct LineCase {
  int id;
  int count;
  const char* line;
};

class OtherIdLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(OtherIdLineTest, FormatsAndReadsBackTheId) {
  // The ID is padded to three places and the count is right-aligned, so IDs 3 and 128 or counts 1
  // and 518400 give lines of equal length.
  EXPECT_EQ(OtherIdLine(GetParam().id, GetParam().count), GetParam().line);
  EXPECT_EQ(OtherIdFromLine(GetParam().line), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherIdLineTest,
                         ::testing::Values(LineCase{3, 500, "ID   3     total        500 Groups"},
                                           LineCase{12, 7, "ID  12     total          7 Groups"},
                                           LineCase{100, 518400,
                                                    "ID 100     total     518400 Groups"},
                                           LineCase{128, 1, "ID 128     total          1 Groups"}),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

TEST(OtherIdFromLine, ReadsEveryIdBack) {
  for (int id = 1; id <= recordings::kIdSlots; ++id)
    EXPECT_EQ(OtherIdFromLine(OtherIdLine(id, 1)), id);
  // Text without a number gives 0, which cannot be taken for an ID because IDs start at 1.
  EXPECT_EQ(OtherIdFromLine(""), 0);
  EXPECT_EQ(OtherIdFromLine("ID"), 0);
}

class OtherIdTest : public ::testing::Test {
 protected:
  // The recording lives in globals shared by the whole test program, so it is reset both before
  // and after a test.
  void SetUp() override {
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 0;
  }
  void TearDown() override { recordings::ResetRecordingModel(); }
  // The values rise by one per sample, so Download(12, 4, 90) stores 90 to 93 and a test can tell
  // whose samples are loaded. A failed assertion returns from this function, not from the test
  // that called it.
  static void Download(int id, int count, std::uint8_t spo2) {
    for (int i = 0; i < count; ++i) {
      recordings::SampleRecord sample{};
      sample.id = static_cast<std::uint8_t>(id);
      sample.spo2 = static_cast<std::uint8_t>(spo2 + i);
      ASSERT_TRUE(recordings::AppendIdSample(sample));
    }
  }
  testsupport::FakeFrame frame;
  testsupport::TempDir dir;
  std::string patientFile = dir.File("pationtrec.dat");
};

TEST_F(OtherIdTest, ListsTheIdsWithSamplesInAscendingOrder) {
  EXPECT_TRUE(OtherIdLines().empty());
  // ID 12 goes in first, so that an ascending list cannot come from the order of download.
  Download(12, 4, 90);
  Download(3, 2, 80);
  EXPECT_EQ(OtherIdLines(), (std::vector<std::string>{"ID   3     total          2 Groups",
                                                      "ID  12     total          4 Groups"}));
}

struct ReopenCase {
  const char* name;
  views::ViewMode mode;
  const char* opened;
  views::ViewMode modeAfter;
};

// OtherIdTest is already a ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class OtherIdReopenTest : public OtherIdTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(OtherIdReopenTest, MakesTheIdCurrentAndReopensTheView) {
  Download(3, 2, 80);
  Download(12, 4, 90);
  frame.m_nViewMode = GetParam().mode;
  // Page 5 and the name "Old" are leftovers that opening another ID has to clear.
  recordings::g_curPage = 5;
  std::strcpy(recordings::g_patient.name, "Old");
  OpenOtherId(frame, 12, patientFile);
  EXPECT_EQ(frame.log, (std::vector<std::string>{"close", GetParam().opened}));
  EXPECT_EQ(frame.m_nViewMode, GetParam().modeAfter);
  EXPECT_EQ(recordings::g_curPage, 0);
  EXPECT_EQ(recordings::g_sampleCount, 4);
  EXPECT_EQ(recordings::g_samples[0].spo2, 90);
  // Never entered: a patient record that holds the ID alone.
  EXPECT_EQ(recordings::g_patient.id, 12);
  EXPECT_STREQ(recordings::g_patient.name, "");
}

// The frame logs the mode and page as they stand at the call. The report's entry has mode 3
// although a trend opens, so the mode turns to Trend after that call, while the page is already 0
// before it.
INSTANTIATE_TEST_SUITE_P(
    Modes, OtherIdReopenTest,
    ::testing::Values(ReopenCase{"Trend", views::ViewMode::Trend, "open trend mode 1 page 0",
                                 views::ViewMode::Trend},
                      ReopenCase{"Table", views::ViewMode::Table, "open table mode 2 page 0",
                                 views::ViewMode::Table},
                      ReopenCase{"Report", views::ViewMode::Report, "open trend mode 3 page 0",
                                 views::ViewMode::Trend}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherIdTest, LoadsThePatientRecordOnlyWhenItWasSaved) {
  Download(5, 1, 95);
  Download(6, 1, 96);
  recordings::g_patient = {};
  recordings::g_patient.id = 77;  // slot 5 holds a record that names another ID
  std::strcpy(recordings::g_patient.name, "Anna");
  recordings::g_patient.age = 41;
  // The slot follows the argument, not the record: Anna's record says 77 and goes to slot 5.
  // Storing does not mark the ID as entered, so infoSaved is set by hand below, at index 4 for ID
  // 5.
  ASSERT_TRUE(recordings::StorePatientRecord(patientFile, 5));
  std::strcpy(recordings::g_patient.name, "Bert");
  recordings::g_patient.id = 6;
  ASSERT_TRUE(recordings::StorePatientRecord(patientFile, 6));

  recordings::g_idInfoEntry[4].infoSaved = 1;  // ID 5's information was entered
  OpenOtherId(frame, 5, patientFile);
  EXPECT_EQ(recordings::g_patient.id, 5);  // the slot's ID, which Save Info stores under
  EXPECT_STREQ(recordings::g_patient.name, "Anna");
  EXPECT_EQ(recordings::g_patient.age, 41);

  // Anna is still current at this point, so the empty name and the age 0 also show that the
  // previous patient is cleared.
  OpenOtherId(frame, 6, patientFile);  // on file, but not entered since the reset
  EXPECT_EQ(recordings::g_patient.id, 6);
  EXPECT_STREQ(recordings::g_patient.name, "");
  EXPECT_EQ(recordings::g_patient.age, 0);
}

// ---- Report title ----

TEST(CutLongTitle, CutsCharactersBeyondSixty) {
  EXPECT_EQ(CutLongTitle(""), std::nullopt);
  EXPECT_EQ(CutLongTitle(std::string(60, 'a')), std::nullopt);
  EXPECT_EQ(CutLongTitle(std::string(60, 'a') + "b"), std::string(60, 'a'));
  EXPECT_EQ(CutLongTitle(std::string(200, 'c')), std::string(60, 'c'));
  // Characters, not bytes: 60 two-byte letters are within the limit, and a
  // cut never splits one.
  std::string wide;
  for (int i = 0; i < 60; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(CutLongTitle(wide), std::nullopt);
  EXPECT_EQ(CutLongTitle(wide + "\xE2\x82\xAC"), wide);
  // 59 letters and two three-byte characters make 61 characters in 65 bytes. The first of the two
  // is kept whole, for 62 bytes; a cut at 60 bytes would leave a single byte of it.
  EXPECT_EQ(CutLongTitle(std::string(59, 'a') + "\xE2\x82\xAC\xE2\x82\xAC"),
            std::string(59, 'a') + "\xE2\x82\xAC");
}

}  // namespace
