// The capture dialog as the user reaches it: the real frame's "New Data
// Capture" command opens it against the simulator on a pseudo-terminal named
// in DefaultCOM.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/listbox.h>

#include "device/protocol.h"
#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/model.h"
#include "recordings/patient_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "tests/ui/app/capture_command.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"
#include "tools/oxisim/night.h"
#include "tools/oxisim/simulator.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"
#include "ui/controls/command_ids.h"
#include "ui/controls/progress.h"
#include "ui/device/capture_dialog.h"
#include "ui/views/trend_view.h"

namespace {

using testsupport::PumpUntil;

// Fixture that runs the real application object against a simulated device. The constructor
// prepares folders and globals, but the application starts only in StartDevice, so each test calls
// that before NewDataCapture. The simulator and the test share the device, whose log shows which
// commands arrived.
class CaptureWindow : public ::testing::Test {
 protected:
  CaptureWindow() {
    std::filesystem::create_directories(programDir.path() / "bldb");
    testsupport::WriteFile(recordings::PatientFilePath(), "");
    wxGetApp().splashMs_ = 1;
    recordings::g_linkMode = 1;
  }
  // Teardown goes from the user of the port to its provider: frame, application, then simulator,
  // so the pseudo-terminal outlives the code that may still hold it open.
  ~CaptureWindow() override {
    if (CMainFrame* frame = wxGetApp().MainFrame()) {
      // Destroy only queues a top-level window for deletion; events must be pumped until the frame
      // is really gone, before ExitInstance runs.
      frame->Destroy();
      PumpUntil([] { return wxGetApp().MainFrame() == nullptr; });
    }
    wxGetApp().ExitInstance();
    sim.reset();
  }

  // A device with two IDs on a pseudo-terminal, named in the settings file.
  void StartDevice(bool pace) {
    oxisim::Config config;
    config.groupsPerFrame = 64;
    config.pace = pace;
    config.ids.push_back(oxisim::GenerateNight(3, 1, {2026, 12, 20, 22, 30, 0}, 1200).samples);
    config.ids.push_back(oxisim::GenerateNight(4, 2, {2026, 12, 20, 22, 30, 0}, 300).samples);
    device = std::make_shared<oxisim::Device>(config);
    oxisim::Pty pty = oxisim::Pty::Open();
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // InitInstance. The name must also be read here, before pty is moved into the simulator.
    std::ofstream(workDir.File("Pulvane-KR-KRZ.ini"))
        << "[setup]\nDefaultCOM=" << pty.name() << "\n";
    sim = std::make_unique<oxisim::Simulator>(device, std::move(pty));
    testsupport::ScopedCwd cwd(workDir.path());
    ASSERT_TRUE(wxGetApp().InitInstance());
    testsupport::Pump();
  }

  // Returns after the dialog's modal loop has ended, so checks placed after the call see the final
  // state of the frame.
  void NewDataCapture(const std::function<void(CDlgChooseType&)>& inDialog) {
    testsupport::ScopedCwd cwd(workDir.path());
    EXPECT_TRUE(testsupport::WorkCaptureCommand(app::cmd::kNewDataCapture, inDialog));
  }

  // Declaration order matters: programFolder is built from programDir, and scope refers to sink.
  testsupport::TempDir programDir;
  platform::ScopedProgramDir programFolder{programDir.path().string()};
  testsupport::TempDir workDir;
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::Simulator> sim;
};

TEST_F(CaptureWindow, ListsTheIdsAndDoneOpensTheTrend) {
  StartDevice(false);
  NewDataCapture([&](CDlgChooseType& dialog) {
    // A failed ASSERT leaves only this lambda; the helper then cancels the dialog, so the test
    // cannot hang in the modal loop.
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_idList->GetCount() == 2; }, 8000));
    EXPECT_TRUE(dialog.m_idList->GetString(0).StartsWith("ID   1     total       1200 Groups"));
    EXPECT_TRUE(dialog.m_idList->GetString(1).StartsWith("ID   2 "));
    dialog.m_idList->SetSelection(0);
    dialog.OnStart();  // "Done"
    // Checked inside the lambda because the helper would afterwards cancel a dialog that was still
    // open and hide the failure.
    EXPECT_FALSE(dialog.IsModal());
  });
  CMainFrame& frame = *wxGetApp().MainFrame();
  EXPECT_EQ(recordings::g_patient.id, 1);
  EXPECT_EQ(recordings::g_sampleCount, 1200);
  ASSERT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 1u);
  EXPECT_NE(wxDynamicCast(wxDocManager::GetDocumentManager()->GetCurrentView(), CQV410TrendView),
            nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Trend);
  EXPECT_EQ(frame.m_bNoData, 0);
  EXPECT_EQ(frame.m_bNoOtherId, 0);
  EXPECT_EQ(device->log().Count(device::CMD_STOP), 2u);
}

TEST_F(CaptureWindow, CancelMidDownloadStopsTheDeviceAndOpensNothing) {
  StartDevice(true);
  NewDataCapture([&](CDlgChooseType& dialog) {
    // Waiting for some progress makes the cancel land inside a running download.
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_progress->GetValue() >= 2; }, 8000));
    EXPECT_TRUE(dialog.Session().Downloading());
    dialog.OnCancelButton();
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_FALSE(dialog.Session().Downloading());
  });
  EXPECT_TRUE(device->log().WaitFor(device::CMD_STOP, 2, std::chrono::seconds(5)));
  // Counted once the second stop is logged; fewer reads than the device has frames proves that the
  // download was cut short.
  const std::size_t asked = device->log().Count(device::CMD_READ_FRAME);
  EXPECT_LT(asked, device->FrameCount());
  CMainFrame& frame = *wxGetApp().MainFrame();
  EXPECT_EQ(frame.m_bNoData, 1);
  EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 0u);
  EXPECT_EQ(sink.shown.size(), 1u);  // "Connect succeed! ..." only
}

}  // namespace
