/*
 * Drives the main frame's commands with a frame that logs its calls and with dialogs whose answers
 * are set beforehand. A test sets the globals, the frame's flags and the answers, runs one or more
 * commands, and then reads the log, the counters and the globals. The log keeps the order of the
 * calls and the mode at the time of opening, so it also pins when a command changes the mode.
 */
#include "shell/frame_commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/profile.h"
#include "recordings/model.h"
#include "recordings/settings.h"
#include "tests/shell/fake_frame.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace app;

using testsupport::FakeFrame;
using views::ViewMode;

class FakeDialogs : public FrameDialogs {
 public:
  int AnalysisSetup() override { return analysisAnswer; }
  // Answers OK whether or not the unit was written, so the command cannot go by the answer and has
  // to compare the setting itself.
  int UnitSetup() override {
    if (newUnit) recordings::settings::Write(recordings::settings::kUnitSetup, *newUnit);
    return platform::IDOK;
  }
  int ModifyTitle(std::string& title) override {
    titleSeen = title;
    // The text is changed even when the answer is Cancel, so the command must hand over a copy and
    // take it back only on OK.
    title = "Edited";
    return titleAnswer;
  }
  int OtherIdSelect(FrameState&) override { return ++otherId, platform::IDOK; }
  void CaptureDialog() override { ++captures; }
  void NewDataCapture() override { ++newCaptures; }
  int BluetoothPairing() override { return pairing; }

  int analysisAnswer = platform::IDOK;
  std::optional<int> newUnit;
  std::string titleSeen;
  int titleAnswer = platform::IDOK;
  int otherId = 0, captures = 0, newCaptures = 0, pairing = 0;
};

class FrameCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }
  // Tests here change the link mode and the report title, which are globals; they are put back for
  // the tests that run after.
  void TearDown() override {
    recordings::g_linkMode = 1;
    recordings::g_reportTitle = "Report Title";
  }
  FakeFrame frame;
  FakeDialogs dialogs;
  // Built from frame and dialogs, so it must stay declared after them.
  FrameCommands commands{frame, dialogs};
};

struct SwitchCase {
  const char* name;
  ViewMode mode;
  std::vector<std::string> log;
};

class ViewSwitchTest : public FrameCommandsTest,
                       public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ViewSwitchTest, ClosesEverythingAndOpensOneDocument) {
  // Both flags start at 0 because a fresh frame has m_bNoData at 1; showing a view must not gray
  // the commands again, as closing the data does.
  frame.m_bNoData = 0;
  frame.m_bNoOtherId = 0;
  recordings::g_curPage = 4;
  commands.ShowView(GetParam().mode);
  EXPECT_EQ(frame.log, GetParam().log);
  EXPECT_EQ(frame.m_nViewMode, GetParam().mode);
  EXPECT_EQ(recordings::g_curPage, 0);
  EXPECT_EQ(frame.open.size(), 1u);
  EXPECT_EQ(frame.m_bNoData, 0);
  EXPECT_EQ(frame.m_bNoOtherId, 0);
}

// The report is opened with the same argument as the table, which the fake logs as "open table";
// mode 3 is what tells them apart. The trend logs mode 0, the value of a frame without a view.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewSwitchTest,
    ::testing::Values(
        // The trend's mode is set once its document stands, the table's and
        // the report's before, so their view sees it while it is created.
        SwitchCase{"Trend",
                   ViewMode::Trend,
                   {"close", "open trend mode 0 page 0", "maximise", "page 0/0"}},
        SwitchCase{"Table",
                   ViewMode::Table,
                   {"close", "open table mode 2 page 0", "maximise", "page 0/0"}},
        SwitchCase{"Analysis",
                   ViewMode::Report,
                   {"close", "open table mode 3 page 0", "maximise", "page 0/0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameCommandsTest, CloseDataGraysEverythingAndKeepsTheRecording) {
  recordings::g_sampleCount = 3;
  recordings::g_curPage = 2;
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  frame.m_nViewMode = views::ViewMode::Report;
  commands.OnCloseData();
  EXPECT_EQ(frame.log, (std::vector<std::string>{"close", "page 0/0"}));
  EXPECT_EQ(frame.m_bNoData, 1);
  EXPECT_EQ(frame.m_bNoOtherId, 1);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::None);
  // The page and the samples stay because closing affects the display alone.
  EXPECT_EQ(recordings::g_curPage, 2);
  EXPECT_EQ(recordings::g_sampleCount, 3);
}

struct SetupCase {
  const char* name;
  ViewMode mode;
  int answer;
  bool reopens;
};

class AnalysisSetupTest : public FrameCommandsTest,
                          public ::testing::WithParamInterface<SetupCase> {};

TEST_P(AnalysisSetupTest, RecomputesOnlyTheReportOnDisplay) {
  frame.m_nViewMode = GetParam().mode;
  dialogs.analysisAnswer = GetParam().answer;
  commands.OnAnalysisSetup();
  // Each open adds one entry, so 0 means that the view was left alone. It takes both the report on
  // display and an OK to open it again.
  EXPECT_EQ(frame.open.size(), GetParam().reopens ? 1u : 0u);
  EXPECT_EQ(frame.m_nViewMode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisSetupTest,
    ::testing::Values(SetupCase{"ReportOk", ViewMode::Report, platform::IDOK, true},
                      SetupCase{"ReportCancel", ViewMode::Report, platform::IDCANCEL, false},
                      SetupCase{"TrendOk", ViewMode::Trend, platform::IDOK, false},
                      SetupCase{"TableOk", ViewMode::Table, platform::IDOK, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameCommandsTest, UnitSetupRepaintsOnlyForAChangedUnit) {
  // The unit is written to the settings file in the current directory, so the test moves to an
  // empty one, where the unit reads as 0 at first.
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  commands.OnUnitSetup();  // cancelled or unchanged
  EXPECT_EQ(frame.repaints, 0);
  dialogs.newUnit = 0;  // OK without a change
  commands.OnUnitSetup();
  EXPECT_EQ(frame.repaints, 0);
  dialogs.newUnit = 1;
  commands.OnUnitSetup();
  EXPECT_EQ(frame.repaints, 1);
  commands.OnUnitSetup();  // 1 again: the command remembered the new value
  EXPECT_EQ(frame.repaints, 1);
}

TEST_F(FrameCommandsTest, ReportTitleKeepsTheTitleOnCancelAndRepaintsAlways) {
  recordings::g_reportTitle = "Night";
  dialogs.titleAnswer = platform::IDCANCEL;
  commands.OnReportTitle();
  EXPECT_EQ(dialogs.titleSeen, "Night");
  EXPECT_EQ(recordings::g_reportTitle, "Night");
  // The repaint comes after a cancel too, unlike the unit setup's.
  EXPECT_EQ(frame.repaints, 1);
  dialogs.titleAnswer = platform::IDOK;
  commands.OnReportTitle();
  EXPECT_EQ(recordings::g_reportTitle, "Edited");
  EXPECT_EQ(frame.repaints, 2);
}

TEST_F(FrameCommandsTest, DeviceArrivalOpensTheCaptureOnlyOnTheSerialLink) {
  EXPECT_FALSE(commands.OnDeviceChange(kDeviceArrival));
  EXPECT_EQ(dialogs.newCaptures, 1);
  EXPECT_FALSE(commands.OnDeviceChange(0x8004));  // removal
  EXPECT_EQ(dialogs.newCaptures, 1);
  // Link mode 0 is the Bluetooth link. The answer is false in each of the three calls, whether or
  // not a capture opens.
  recordings::g_linkMode = 0;
  EXPECT_FALSE(commands.OnDeviceChange(kDeviceArrival));
  EXPECT_EQ(dialogs.newCaptures, 1);
}

TEST_F(FrameCommandsTest, BluetoothOpensTheCaptureOnlyWhenConnected) {
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope(sink);
  dialogs.pairing = 0;
  commands.OnFindBluetoothRadio();
  // The link mode changes although the pairing gave no connection; only the message and the
  // capture depend on the result.
  EXPECT_EQ(recordings::g_linkMode, 0);
  EXPECT_EQ(dialogs.captures, 0);
  EXPECT_TRUE(sink.shown.empty());
  dialogs.pairing = 1;
  commands.OnFindBluetoothRadio();
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "CONNECT SUCCEED");
  EXPECT_EQ(dialogs.captures, 1);
  // While the Bluetooth link is chosen, arrivals are ignored.
  commands.OnDeviceChange(kDeviceArrival);
  EXPECT_EQ(dialogs.newCaptures, 0);
}

}  // namespace
