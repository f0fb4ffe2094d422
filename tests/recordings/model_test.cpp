/*
 * Checks the globals that hold the recordings: samples go into a buffer per ID, one ID is made the
 * current recording, and a reset clears the result. AppendIdSample has to come before
 * MakeIdCurrent, which copies that ID's buffer into g_samples and sets g_sampleCount and
 * g_patient.id. Because the globals outlive a test, ModelTest resets them before and after its
 * cases. The display unit tests work apart from those globals, on a local record and a settings
 * file in a temporary current directory.
 */
#include "recordings/model.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/settings.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace recordings;

// The record starts zeroed, so fields not set here are 0. The casts keep the low byte: 0 and 129,
// used as refused IDs below, pass unchanged, but 256 would become 0.
SampleRecord Sample(int id, int spo2, int pulse) {
  SampleRecord s{};
  s.id = static_cast<std::uint8_t>(id);
  s.spo2 = static_cast<std::uint8_t>(spo2);
  s.pulse = static_cast<std::uint8_t>(pulse);
  s.year = 24;
  s.SetDeviceValue(300);
  return s;
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecordingModel();
    // A reset leaves the device model as it was, and the model decides the sample order, so a
    // value set by one test would otherwise carry over into the next.
    g_deviceModel = 0;
  }
  void TearDown() override { ResetRecordingModel(); }
};

TEST_F(ModelTest, ResetClearsEverythingButTitleAndDeviceState) {
  g_reportTitle = "Night 3";
  g_deviceModel = 4;
  g_linkMode = 0;
  ASSERT_TRUE(AppendIdSample(Sample(5, 97, 60)));
  MakeIdCurrent(5);
  std::strcpy(g_patient.name, "Ann");
  // Per-ID arrays are indexed by ID minus one, so this is the entry of ID 5.
  g_idInfoEntry[4].infoSaved = 1;
  g_curPage = 3;

  ResetRecordingModel();

  EXPECT_EQ(g_sampleCount, 0);
  EXPECT_EQ(g_curPage, 0);
  for (int i = 0; i < kIdSlots; ++i) {
    EXPECT_EQ(g_idSamples[i], nullptr);
    EXPECT_EQ(g_idSampleCount[i], 0);
    EXPECT_EQ(g_idInfoEntry[i].infoSaved, 0);
  }
  // Comparing the raw bytes also catches text left behind a terminator, which a string comparison
  // of the name would miss.
  const PatientRecord zero{};
  EXPECT_EQ(std::memcmp(&g_patient, &zero, sizeof zero), 0);
  EXPECT_EQ(g_samples[0].spo2, 0);
  EXPECT_EQ(g_reportTitle, "Night 3");
  EXPECT_EQ(g_deviceModel, 4);
  EXPECT_EQ(g_linkMode, 0);
  // Neither the reset nor the fixture puts these two back, so the test does it by hand for the
  // tests that follow.
  g_linkMode = 1;
  g_reportTitle = "Report Title";
}

struct OrderCase {
  int model;
  bool reversed;
};

class MakeIdCurrentOrder : public ModelTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MakeIdCurrentOrder, FollowsTheModelCode) {
  g_deviceModel = GetParam().model;
  for (int v : {91, 92, 93}) ASSERT_TRUE(AppendIdSample(Sample(7, v, 60)));
  MakeIdCurrent(7);
  ASSERT_EQ(g_sampleCount, 3);
  EXPECT_EQ(g_patient.id, 7);
  // For model 1 the samples received as 91, 92, 93 must read 93, 92, 91; for model 0 they stay as
  // received. The middle one is 92 either way.
  const int first = GetParam().reversed ? 93 : 91;
  const int last = GetParam().reversed ? 91 : 93;
  EXPECT_EQ(g_samples[0].spo2, first);
  EXPECT_EQ(g_samples[1].spo2, 92);
  EXPECT_EQ(g_samples[2].spo2, last);
  // 300 does not fit in one byte, so a copy that lost the high part of the value would show here.
  EXPECT_EQ(g_samples[0].DeviceValue(), 300);
  // The ID's own buffer stays in the order received.
  EXPECT_EQ(g_idSamples[6][0].spo2, 91);
}

// The reversed codes are mixed with close neighbours that keep the order (2 and 5 around 3 and 4,
// 12 after 11), so a range check in place of the exact codes would fail.
INSTANTIATE_TEST_SUITE_P(Models, MakeIdCurrentOrder,
                         ::testing::Values(OrderCase{1, true}, OrderCase{3, true},
                                           OrderCase{4, true}, OrderCase{11, true},
                                           OrderCase{0, false}, OrderCase{2, false},
                                           OrderCase{5, false}, OrderCase{12, false}),
                         [](const auto& info) {
                           return "Model" + std::to_string(info.param.model);
                         });

TEST_F(ModelTest, MakeIdCurrentEdgeCases) {
  // A reversing model with a single sample: first and last are the same element, and it must
  // survive.
  g_deviceModel = 11;
  ASSERT_TRUE(AppendIdSample(Sample(9, 88, 70)));
  MakeIdCurrent(9);
  EXPECT_EQ(g_sampleCount, 1);
  EXPECT_EQ(g_samples[0].spo2, 88);

  std::strcpy(g_patient.name, "Kept");
  g_patient.age = 40;
  // The ID changes and the count drops to 0, but the name and age of the patient before stay in
  // g_patient.
  MakeIdCurrent(10);  // no samples
  EXPECT_EQ(g_sampleCount, 0);
  EXPECT_EQ(g_patient.id, 10);
  EXPECT_STREQ(g_patient.name, "Kept");
  EXPECT_EQ(g_patient.age, 40);

  // Just outside 1 to 128 on either side: the call is ignored and ID 10 stays current.
  MakeIdCurrent(0);
  MakeIdCurrent(129);
  EXPECT_EQ(g_patient.id, 10);
}

TEST_F(ModelTest, CurrentRecordingHoldsTheCountWithinTheStore) {
  g_sampleCount = 2;
  EXPECT_EQ(CurrentRecording().data(), g_samples);
  EXPECT_EQ(CurrentRecording().size(), 2u);
  g_sampleCount = -5;  // a count no reader may take as a size
  EXPECT_TRUE(CurrentRecording().empty());
  // One too many is cut to the size of the store, so the span cannot reach past g_samples.
  g_sampleCount = kMaxSamples + 1;
  EXPECT_EQ(CurrentRecording().size(), static_cast<std::size_t>(kMaxSamples));
}

TEST_F(ModelTest, AppendRefusesBadIdsAndAFullBuffer) {
  EXPECT_FALSE(AppendIdSample(Sample(0, 90, 60)));
  EXPECT_FALSE(AppendIdSample(Sample(129, 90, 60)));
  EXPECT_EQ(g_idSamples[0], nullptr);
  // A real append comes first, so the slot has its buffer; the count is then forced to the limit
  // instead of appending kMaxSamples samples.
  ASSERT_TRUE(AppendIdSample(Sample(128, 90, 60)));
  g_idSampleCount[127] = kMaxSamples;
  EXPECT_FALSE(AppendIdSample(Sample(128, 90, 60)));
  EXPECT_EQ(g_idSampleCount[127], kMaxSamples);
}

struct UnitCase {
  int unitSetup;
  int unitFlag;
  float height;
  float weight;
  const char* heightText;
  const char* weightText;
};

class DisplayUnitsTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DisplayUnitsTest, ConvertsByTheStoredAndChosenUnits) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  ASSERT_TRUE(recordings::settings::Write(recordings::settings::kUnitSetup, GetParam().unitSetup));
  PatientRecord record{};
  record.unitFlag = GetParam().unitFlag;
  record.height = GetParam().height;
  record.weight = GetParam().weight;
  const DisplayUnits units = ToDisplayUnits(record);
  EXPECT_EQ(units.heightText, GetParam().heightText);
  EXPECT_EQ(units.weightText, GetParam().weightText);
  EXPECT_EQ(units.metric, GetParam().unitSetup != 0);
}

// Results are rounded to whole units: 70 in is 177.8 cm and shows as 178, and 180 cm is 70.87 in
// and shows as 71. Equal stored and chosen units leave the number alone.
INSTANTIATE_TEST_SUITE_P(Cases, DisplayUnitsTest,
                         ::testing::Values(UnitCase{1, 0, 70, 150, "178 cm", "68 kg"},
                                           UnitCase{0, 1, 180, 80, "71 in", "176 lb"},
                                           UnitCase{1, 1, 170, 60, "170 cm", "60 kg"},
                                           UnitCase{0, 0, 0, 0, "0 in", "0 lb"},
                                           UnitCase{1, 0, 0, 0, "0 cm", "0 kg"},
                                           // -1 (no radio chosen) reads as metric
                                           UnitCase{-1, 1, 100, 100, "254 cm", "45 kg"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DisplayUnits, DefaultsToImperialWithoutSettingsFile) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  PatientRecord record{};
  record.unitFlag = 0;
  record.height = 65.4f;
  EXPECT_EQ(ToDisplayUnits(record).heightText, "65 in");
}

}  // namespace
