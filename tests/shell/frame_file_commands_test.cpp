/*
 * Runs FrameFileCommands against a fake frame and scripted file dialogs, with real files in
 * temporary folders. The fixture puts a short recording of ID 5 into the global model, and each
 * test sets the path the dialog returns before it calls a command. Results are then read from four
 * places: the files written, the global recording model, the frame's log and the messages caught
 * by the sink. As the model is global, it is reset before and after each test.
 */
#include "shell/frame_file_commands.h"

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/patient_file.h"
#include "recordings/saved_file.h"
#include "recordings/xls/automation_runtime.h"
#include "tests/shell/fake_frame.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace app;
using testsupport::FakeFrame;

// Keeps just the open and close order and the number of steps; the range and position calls are
// accepted and dropped.
class RecordingProgress : public recordings::SpreadsheetProgress {
 public:
  void Open() override { calls.push_back("open"); }
  void SetRange32(int, int) override {}
  void SetStep(int) override {}
  void SetPos(int) override {}
  void Show() override {}
  void StepIt() override { ++steps; }
  void Close() override { calls.push_back("close"); }
  std::vector<std::string> calls;
  int steps = 0;
};

class FakeFileDialogs : public FileDialogs {
 public:
  // The request is stored before the answer is given, so a cancelled dialog is counted too.
  std::optional<std::string> AskPath(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  recordings::SpreadsheetProgress& SpreadsheetProgressBox() override { return progress; }
  // Empty means the user cancels. A path stays in force for later dialogs until the test changes
  // or resets it.
  std::optional<std::string> answer;
  std::vector<FileDialogRequest> requests;
  RecordingProgress progress;
};

class FrameFileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recordings::ResetRecordingModel();
    std::filesystem::create_directories(programDir.path() / "bldb");
    // The saturations become 95, 96 and 97, so a sample can be told by its value: g_samples[2]
    // must read 97 after a reload.
    for (int i = 0; i < 3; ++i) {
      recordings::SampleRecord s{};
      s.id = 5;
      s.year = 9;
      s.month = 5;
      s.day = 14;
      s.spo2 = static_cast<std::uint8_t>(95 + i);
      s.pulse = 70;
      recordings::g_samples[i] = s;
    }
    recordings::g_sampleCount = 3;
    recordings::g_patient.id = 5;
    std::strcpy(recordings::g_patient.name, "Ann");
  }
  void TearDown() override { recordings::ResetRecordingModel(); }

  // Declaration order matters from here on: folder and cwd are built from the temporary folders
  // above them, and are destroyed before those folders are.
  testsupport::TempDir programDir;
  platform::ScopedProgramDir folder{programDir.path().string()};
  testsupport::TempDir workDir;
  testsupport::ScopedCwd cwd{workDir.path()};
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
  FakeFrame frame;
  FakeFileDialogs dialogs;
  FrameFileCommands commands{frame, dialogs};
};

TEST_F(FrameFileCommandsTest, SaveAsksWithTheProposedNameAndStoresThePatient) {
  commands.OnSaveData();  // cancelled
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(dialogs.requests[0].save);
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "dat");
  EXPECT_EQ(dialogs.requests[0].proposedName, "ID 5  Name Ann");
  // The entry for an ID sits at index ID - 1, so ID 5 is entry 4. It is marked, and the patient
  // file written, even though the dialog was cancelled.
  EXPECT_EQ(recordings::g_idInfoEntry[4].infoSaved, 1);
  EXPECT_EQ(std::filesystem::file_size(recordings::PatientFilePath()), 36864u);
}

TEST_F(FrameFileCommandsTest, SaveThenOpenBringsTheRecordingBack) {
  dialogs.answer = workDir.File("night.dat");
  commands.OnSaveData();
  ASSERT_TRUE(std::filesystem::exists(*dialogs.answer));

  // Emptying the model first means that the values checked below can only have come from the
  // files.
  recordings::ResetRecordingModel();
  frame.m_nViewMode = views::ViewMode::Report;
  commands.OnOpenSavedData();
  EXPECT_FALSE(dialogs.requests.back().save);
  EXPECT_EQ(recordings::g_sampleCount, 3);
  EXPECT_EQ(recordings::g_samples[2].spo2, 97);
  EXPECT_STREQ(recordings::g_patient.name, "Ann");  // from the patient file
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Trend);
  EXPECT_EQ(frame.m_bNoData, 0);
  // The trend opens first and the mode then becomes 1, as with another ID.
  EXPECT_EQ(frame.log, (std::vector<std::string>{"close", "open trend mode 3 page 0"}));

  frame.log.clear();
  // Opening from the report switched to the trend; opening from the table must stay in the table.
  frame.m_nViewMode = views::ViewMode::Table;
  commands.OnOpenSavedData();
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Table);
  EXPECT_EQ(frame.log, (std::vector<std::string>{"close", "open table mode 2 page 0"}));
}

TEST_F(FrameFileCommandsTest, ADamagedFileChangesNothingOnScreen) {
  // The explicit length keeps all five bytes. Without it the string would end at the first zero
  // byte, after two.
  testsupport::WriteFile(workDir.File("bad.dat"), std::string("\x05\x10\x00\x00\x00", 5));
  dialogs.answer = workDir.File("bad.dat");
  frame.m_nViewMode = views::ViewMode::Trend;
  commands.OnOpenSavedData();
  EXPECT_TRUE(frame.log.empty());
  EXPECT_EQ(frame.m_bNoData, 1);
  // The samples from SetUp must survive, which shows that a rejected file does not overwrite the
  // recording in memory.
  EXPECT_EQ(recordings::g_sampleCount, 3);
  EXPECT_EQ(recordings::g_samples[0].spo2, 95);
  EXPECT_EQ(sink.shown.size(), 1u);

  dialogs.answer.reset();  // cancelled
  commands.OnOpenSavedData();
  EXPECT_TRUE(frame.log.empty());
}

TEST_F(FrameFileCommandsTest, SpreadsheetNeedsTheAutomationServer) {
  dialogs.answer = workDir.File("night.xls");
  commands.OnSaveData();
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "Create Excel service failed !");
  // A failed export leaves the entry unmarked, unlike the cancelled save in the first test.
  EXPECT_EQ(recordings::g_idInfoEntry[4].infoSaved, 0);

  // The same command with the same path succeeds while this object exists.
  recordings::AutomationRuntime automation;
  dialogs.progress.calls.clear();
  commands.OnSaveData();
  EXPECT_TRUE(std::filesystem::exists(*dialogs.answer));
  // Only the calls were cleared, not the steps, so 3 means one step per sample and none from the
  // failed attempt.
  EXPECT_EQ(dialogs.progress.steps, 3);
  EXPECT_EQ(dialogs.progress.calls, (std::vector<std::string>{"open", "close"}));
  EXPECT_EQ(recordings::g_idInfoEntry[4].infoSaved, 1);
}

TEST_F(FrameFileCommandsTest, EventReportAnalysesEvenWhenCancelled) {
  commands.OnExportEventReport();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "txt");
  EXPECT_EQ(dialogs.requests[0].proposedName, "ID 5  Name Event Ann");
  // The answer is still empty here, so the analysis has to be filled in without any report file
  // being written.
  EXPECT_EQ(frame.analysis_.saturationsHigh, 94);
  EXPECT_EQ(recordings::g_idInfoEntry[4].infoSaved, 0);

  dialogs.answer = workDir.File("events.txt");
  commands.OnExportEventReport();
  // The header line is 12 characters long: 5 + 1 + 4 and the two of the line end.
  EXPECT_EQ(testsupport::ReadFile(*dialogs.answer).substr(0, 12), "PatId\tName\r\n");
}

}  // namespace
