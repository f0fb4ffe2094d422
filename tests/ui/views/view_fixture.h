// The real application, frame and views under a display, with a made-up
// recording in the model, and the views' pictures read back as images.
#pragma once

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/model.h"
#include "recordings/patient_file.h"
#include "tests/support/made_up_recording.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"
#include "ui/controls/command_ids.h"
#include "ui/views/table_view.h"
#include "ui/views/trend_view.h"
#include "views/canvas.h"

namespace viewwin {

struct Colour {
  int r, g, b;
  friend bool operator==(const Colour&, const Colour&) = default;
};
inline void PrintTo(const Colour& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
inline Colour Of(views::Rgb c) { return {c.r, c.g, c.b}; }

inline Colour PixelAt(const wxImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return {-1, -1, -1};
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// Sample i: one a second from 2012/05/03 22:00:00; SpO2 and pulse vary so
// neighbours differ.
inline const testsupport::MadeUpRecording kRecording{
    .start = {2012, 5, 3, 22, 0, 0},
    .spo2 = {{80, 17}},
    .pulse = {{55, 61}},
};

inline recordings::SampleRecord Sample(int i) { return kRecording.Sample(i); }
inline void MakeRecording(int count) { kRecording.MakeCurrent(count); }

class ViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wxGetApp().splashMs_ = 1;
    std::filesystem::create_directories(programDir.path() / "bldb");
    testsupport::WriteFile(recordings::PatientFilePath(), "");
    testsupport::ScopedCwd cwd(workDir.path());
    ASSERT_TRUE(wxGetApp().InitInstance());
    testsupport::Pump();
    Frame().m_bNoData = Frame().m_bNoOtherId = 0;
  }
  void TearDown() override {
    if (CMainFrame* frame = wxGetApp().MainFrame()) {
      frame->Destroy();
      testsupport::PumpUntil([] { return wxGetApp().MainFrame() == nullptr; });
    }
    wxGetApp().ExitInstance();
    recordings::ResetRecordingModel();
  }

  CMainFrame& Frame() { return *wxGetApp().MainFrame(); }
  wxView* CurrentView() { return wxDocManager::GetDocumentManager()->GetCurrentView(); }
  CQV410TrendView& Trend() { return *dynamic_cast<CQV410TrendView*>(CurrentView()); }
  CQV410TableView& Table() { return *dynamic_cast<CQV410TableView*>(CurrentView()); }
  wxString PageIndicator() {
    testsupport::Pump();
    return Frame().m_wndStatusBar->GetStatusText(1);
  }

  // Runs a view-switching command and waits until the new view's window
  // has been given its size by the toolkit.
  void Show(void (app::FrameCommands::*command)()) {
    (Frame().Commands().*command)();
    testsupport::PumpUntil([this] {
      auto* view = dynamic_cast<CQV410ViewBase*>(CurrentView());
      return view && view->canvas_->GetClientSize().x >= 800;
    });
  }

  // The view's screen paint, into an image of its window's size.
  static wxImage Render(CQV410ViewBase& view) {
    const wxSize size = view.canvas_->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
      wxMemoryDC dc(bitmap);
      view.OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
  }

  // A command of the menu or tool bar, as the frame receives it.
  void Command(int resId) {
    wxCommandEvent e(wxEVT_MENU, app::cmd::WinId(resId));
    e.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(e);
    testsupport::Pump();
  }

  testsupport::TempDir programDir;
  platform::ScopedProgramDir programFolder{programDir.path().string()};
  testsupport::TempDir workDir;
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
};

}  // namespace viewwin
