// The text sample export and the event report, byte for byte.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/analysis.h"
#include "recordings/event_report.h"
#include "recordings/settings.h"
#include "recordings/text_export.h"
#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::MaySample;
using testsupport::ReadFile;

const std::string kMetricBlock =
    "PatId\tName\r\n"
    "5\tAnn\xe9\r\n"
    "\r\n"
    "gender\tAge\tHeight\tWeight\r\n"
    "female\t40\t160 cm\t55 kg\r\n";

// Counts line ends, so text after the last newline would not count as a line.
std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class TextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recordings::settings::Write(recordings::settings::kUnitSetup, 1);
    testsupport::SetMetricPatient(5, "Ann\xe9");  // e acute in Windows-1252
  }
  testsupport::RecordingEnv env_;
  // Uses env_ in its initializer, so it has to stay declared after env_.
  std::string path_ = env_.dir().File("out.txt");
};

TEST_F(TextFilesTest, SampleExportByteForByte) {
  SampleRecord odd{};
  odd.year = 0;
  odd.month = 1;
  odd.day = 2;
  odd.hour = 3;
  odd.minute = 200;  // a value no clock gives still prints whole, as printf does
  odd.second = 5;
  odd.spo2 = 0;
  odd.pulse = 255;
  testsupport::SetRecording({MaySample(5, 9, 97, 72), odd});
  ASSERT_TRUE(WriteSampleTextFile(path_));
  // The name keeps its single Windows-1252 byte here, whereas the spreadsheet dump has it in
  // UTF-8. Year 0 prints as 2000, and the readings 0 and 255 print as plain numbers.
  EXPECT_EQ(ReadFile(path_), kMetricBlock +
                                 "\r\n\r\n"
                                 "Date&Time\t\t\t\tSpO2\t\tPR\r\n"
                                 "2009/05/14 13:05:09\t\t\t97\t\t72\r\n"
                                 "2000/01/02 03:200:05\t\t\t0\t\t255\r\n");
}

TEST_F(TextFilesTest, ImperialMaleWithoutNameAndAFullNameField) {
  recordings::settings::Write(recordings::settings::kUnitSetup, 0);
  g_patient = PatientRecord{};
  g_patient.id = 7;
  // With UnitSetup 0 the metric values are converted and rounded to whole units: 180 / 2.54 =
  // 70.87 gives "71 in", and 80 kg is 176.37 pounds, giving "176 lb". Cutting off the fraction
  // would give 70.
  g_patient.height = 180.0f;
  g_patient.weight = 80.0f;
  g_patient.unitFlag = 1;
  const std::string noName = SampleTextFile(g_patient, {});
  EXPECT_EQ(noName,
            "PatId\tName\r\n7\t\r\n\r\ngender\tAge\tHeight\tWeight\r\nmale\t0\t71 in\t176 lb\r\n"
            "\r\n\r\nDate&Time\t\t\t\tSpO2\t\tPR\r\n");
  // The name must end at the size of its field. Reading on to a zero byte would run into the
  // fields behind it, and the line end would not follow the 30th N.
  std::memset(g_patient.name, 'N', sizeof g_patient.name);  // no terminator inside the field
  EXPECT_NE(SampleTextFile(g_patient, {}).find("7\t" + std::string(30, 'N') + "\r\n"),
            std::string::npos);
}

TEST_F(TextFilesTest, SampleExportHasEightLinesAndOneASample) {
  for (std::size_t count : {0u, 1u, 250u}) {
    const std::vector<SampleRecord> samples(count, MaySample(5, 1, 95, 60));
    // The eight are five lines of patient data, two blank lines and the column headings.
    EXPECT_EQ(Lines(SampleTextFile(g_patient, samples)), 8 + count);
  }
}

// A missing folder, and a name one byte longer than a folder holds.
TEST_F(TextFilesTest, APathThatCannotBeCreatedShows170) {
  for (const std::string& name : {std::string("no/folder.txt"), std::string(252, 'n') + ".txt"}) {
    SCOPED_TRACE(name);
    // Messages of the previous name would otherwise add to the count of two expected below, one
    // from each writer.
    env_.shown().clear();
    EXPECT_FALSE(WriteSampleTextFile(env_.dir().File(name)));
    EXPECT_FALSE(WriteEventReport(env_.dir().File(name), AnalysisResults{}));
    ASSERT_EQ(env_.shown().size(), 2u);
    EXPECT_EQ(env_.shown()[0].stringId, 170);
    EXPECT_EQ(env_.shown()[1].stringId, 170);
  }
}

const std::string kEventHeader =
    "Start Date&Time\t\tEnd Date&Time\t\tKeep Count\tMax Value\tMin Value\r\n";

TEST_F(TextFilesTest, EventReportWithoutEventsHasThirteenLines) {
  testsupport::SetRecording(std::vector<SampleRecord>(30, MaySample(5, 1, 97, 70)));
  AnalysisResults results;
  AnalyseRecording(results);
  ASSERT_TRUE(WriteEventReport(path_, results));
  const std::string report = ReadFile(path_);
  EXPECT_EQ(report, kMetricBlock + "\r\n\r\nSpO2 Event\r\n" + kEventHeader +
                        "\r\n\r\nPR Event\r\n" + kEventHeader);
  // Five lines of patient data, then four for each signal: two blank lines, the title and the
  // column headings.
  EXPECT_EQ(Lines(report), 13u);
}

TEST_F(TextFilesTest, EventReportListsEveryEventOfBothSignals) {
  // SpO2: 98 then 94 for ten samples up to the end; pulse: two falls of 6.
  std::vector<SampleRecord> samples;
  // The first fall lasts eight samples and is an event. The second, from 81 to 75, has just the
  // last sample left and must not be counted, so one pulse event is expected.
  const int pulse[] = {80, 74, 74, 74, 74, 74, 74, 74, 74, 81, 75};
  for (int i = 0; i < 11; ++i) samples.push_back(MaySample(5, 50 + i, i == 0 ? 98 : 94, pulse[i]));
  // Its second is 50 + 10 = 60, printed unchanged as 13:06:60. Keep Count stays 10 although the
  // times now lie 69 seconds apart, because it counts samples and not elapsed time.
  samples[10].minute = 6;  // the last sample, a minute on
  testsupport::SetRecording(samples);
  AnalysisResults results;
  AnalyseRecording(results);
  ASSERT_EQ(results.spo2.count, 1);
  ASSERT_EQ(results.pulse.count, 1);
  EXPECT_EQ(EventReportText(g_patient, results),
            kMetricBlock + "\r\n\r\nSpO2 Event\r\n" + kEventHeader +
                "2009/05/14-13:05:51\t2009/05/14-13:06:60\t10\t\t94\t\t94\r\n"
                "\r\n\r\nPR Event\r\n" +
                kEventHeader + "2009/05/14-13:05:51\t2009/05/14-13:05:58\t8\t\t74\t\t74\r\n");
}

}  // namespace
