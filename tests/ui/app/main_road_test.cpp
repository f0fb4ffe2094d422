// A new user's main road through the real program against the simulated
// oximeter, once on a pseudo-terminal and once over the Bluetooth library's
// TCP test transport: the first start, a download of two IDs, the trend (a
// cursor pick and a page turn), the table and the report, saving in the three
// formats with every file read back, closing and reopening, another ID, the
// event report, the print preview of each view, and the device's clock and
// delete commands. The menus are checked at every step, opened as the toolkit
// opens them.
//
// Everything expected comes from what the simulator holds. By default that
// is two generated nights; the environment variable PULVANE_ROAD_NIGHT may
// give the simulator's own options instead (as oxisim takes them, for example
// "--ids 2:10m --file night.dat --file-id 1" to serve a saved recording
// beside a generated night), as long as they name at least two IDs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <stdlib.h>

#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/model.h"
#include "res/ids.h"
#include "shell/other_id_rules.h"
#include "tests/device/sample_check.h"
#include "tests/recordings/spreadsheet/read_xls.h"
#include "tests/support/file_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "tests/ui/app/capture_command.h"
#include "tests/ui/views/preview_frame.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"
#include "tools/oxisim/options.h"
#include "tools/oxisim/saved_file.h"
#include "tools/oxisim/simulator.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"
#include "ui/app/other_id_select.h"
#include "ui/controls/command_ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/device/capture_dialog.h"
#include "ui/device/date_and_time_dlg.h"
#include "ui/device/del_data_dlg.h"
#include "ui/views/table_view.h"
#include "ui/views/trend_view.h"
#include "views/table_layout.h"

namespace {

using testsupport::Pump;
using testsupport::PumpUntil;
using views::ViewMode;
namespace cmd = app::cmd;

enum class Via { Serial, Bluetooth };

std::string ViaName(const ::testing::TestParamInfo<Via>& info) {
  return info.param == Via::Serial ? "Serial" : "Bluetooth";
}

// What the user sees, from which every menu item's state follows.
struct Shown {
  bool data;             // a recording is loaded (downloaded and listed, or opened)
  bool otherIds;         // the IDs of a download are listed
  views::ViewMode mode;  // a view is open unless None
};

// "2026/12/20 22:30:00" with `separator` between the date and the time.
std::string TimeText(const oxisim::Sample& s, char separator) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d%c%02d:%02d:%02d", s.year, s.month, s.day,
                separator, s.hour, s.minute, s.second);
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

void Press(wxDialog& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.GetEventHandler()->ProcessEvent(click);
}

void Pick(wxComboBox* combo, const wxString& item) {
  const int index = combo->FindString(item);
  ASSERT_NE(index, wxNOT_FOUND) << item;
  combo->SetSelection(index);
  wxCommandEvent e(wxEVT_COMBOBOX, combo->GetId());
  e.SetInt(index);
  e.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(e);
}

class MainRoad : public ::testing::TestWithParam<Via> {
 protected:
  void SetUp() override {
    wxGetApp().splashMs_ = 1;
    recordings::g_linkMode = 1;
    ASSERT_NO_FATAL_FAILURE(LoadNight());
    device = std::make_shared<oxisim::Device>(config);
    if (GetParam() == Via::Serial) {
      oxisim::Pty pty = oxisim::Pty::Open();
      std::ofstream(workDir.File("Pulvane-KR-KRZ.ini"))
          << "[setup]\nDefaultCOM=" << pty.name() << "\n";
      sim = std::make_unique<oxisim::Simulator>(device, std::move(pty));
    } else {
      listener = std::make_unique<oxisim::TcpListener>();
      ::setenv("BLUETOOTHIO_TCP_PORT", std::to_string(listener->port()).c_str(), 1);
    }
  }
  void TearDown() override {
    if (CMainFrame* frame = wxGetApp().MainFrame()) {
      frame->Destroy();
      PumpUntil([] { return wxGetApp().MainFrame() == nullptr; });
    }
    wxGetApp().ExitInstance();
    ::unsetenv("BLUETOOTHIO_TCP_PORT");
    sim.reset();
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }

  // The simulator's night, from its own options.
  void LoadNight() {
    std::vector<std::string> args = {"--pty", "--groups", "64"};
    if (const char* given = std::getenv("PULVANE_ROAD_NIGHT")) {
      std::istringstream words(given);
      for (std::string word; words >> word;) args.push_back(word);
    } else {
      args.insert(args.end(), {"--ids", "1:40m,2:10m"});
    }
    oxisim::Options options;
    std::string error;
    ASSERT_TRUE(oxisim::ParseOptions(args, options, error)) << error;
    ASSERT_TRUE(oxisim::BuildConfig(options, config, error)) << error;
    for (const oxisim::Samples& samples : config.ids)
      if (!samples.empty()) night[samples.front().id] = samples;
    ASSERT_GE(night.size(), 2u) << "the road needs a device holding two IDs";
    first = night.begin()->first;
    second = std::next(night.begin())->first;
  }

  // Starts the program. Other programs on the machine may announce tty
  // devices (a test of the arrival monitor does), and each announcement
  // reaches this program as a device arrival that opens the capture dialog
  // by itself, over whatever the road has open: on the road it opens only
  // when the road asks for it.
  bool StartProgram() {
    if (!wxGetApp().InitInstance()) return false;
    Pump();
    wxGetApp().runCaptureDialog_ = [this] {
      if (capturing)
        wxGetApp().RunCaptureDialog();
      else
        ++strayArrivals;
    };
    return true;
  }

  CMainFrame& Frame() { return *wxGetApp().MainFrame(); }
  wxDocManager& Docs() { return *wxDocManager::GetDocumentManager(); }
  wxView* CurrentView() { return Docs().GetCurrentView(); }
  wxString PageIndicator() {
    Pump();
    return Frame().m_wndStatusBar->GetStatusText(1);
  }
  std::vector<int> ShownIds() const { return sink.StringIds(); }

  // A command of the menu bar, as the frame receives it.
  void Command(int resId) {
    wxCommandEvent e(wxEVT_MENU, cmd::WinId(resId));
    e.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(e);
    Pump();
  }

  // Opens every menu as the toolkit does (the frame's rules, then the
  // framework's update) and checks each item against what is shown.
  void ExpectMenus(const char* step, const Shown& s) {
    SCOPED_TRACE(step);
    wxMenuBar* bar = Frame().GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
      wxMenuEvent open(wxEVT_MENU_OPEN, 0, bar->GetMenu(i));
      open.SetEventObject(&Frame());
      Frame().ProcessWindowEvent(open);
    }
    const bool view = s.mode != ViewMode::None;
    struct Item {
      int id;
      bool enabled;
    };
    const Item items[] = {
        {cmd::kNewDataCapture, true},
        {cmd::kFindBluetoothRadio, true},
        {cmd::kOpenOtherId, s.otherIds},
        {cmd::kSaveData, s.data},
        {cmd::kOpenSavedData, true},
        {cmd::kExportEventReport, s.data},
        {cmd::kCloseData, s.data},
        {cmd::kPrintPreview, view},
        {cmd::kPrint, view},
        {cmd::kExit, true},
        {cmd::kUserInfo, s.data},
        {cmd::kReportTitle, s.data},
        {cmd::kShowTrend, s.mode == ViewMode::Table || s.mode == ViewMode::Report},
        {cmd::kShowTable, s.mode == ViewMode::Trend || s.mode == ViewMode::Report},
        {cmd::kShowAnalysis, s.mode == ViewMode::Trend || s.mode == ViewMode::Table},
        {cmd::kRollStep, view},
        {cmd::kAnalysisSetup, true},
        {cmd::kUnitSetup, true},
        {cmd::kAbout, true}};
    for (const Item& item : items)
      EXPECT_EQ(bar->IsEnabled(cmd::WinId(item.id)), item.enabled) << "menu item " << item.id;
    EXPECT_EQ(Frame().m_nViewMode, s.mode);
    EXPECT_EQ(Docs().GetDocumentsVector().size(), view ? 1u : 0u);
  }

  // Opens the capture dialog as the user does on this road ("New Data
  // Capture", or "Find bluetooth radio" which connects first); `inDialog`
  // runs once the download has listed `ids` IDs.
  void Capture(std::size_t ids, const std::function<void(CDlgChooseType&)>& inDialog) {
    int command = cmd::kNewDataCapture;
    std::thread accept;
    if (GetParam() == Via::Bluetooth) {
      command = cmd::kFindBluetoothRadio;
      // The library connects again for each dialog: the simulator serves the
      // new connection, the last one's server goes.
      sim.reset();
      accept = std::thread([this] {
        if (platform::UniqueFd peer = listener->Accept(std::chrono::milliseconds(5000)))
          sim = std::make_unique<oxisim::Simulator>(device, std::move(peer));
      });
    }
    capturing = true;
    const bool opened = testsupport::WorkCaptureCommand(command, [&](CDlgChooseType& dialog) {
      // On the Bluetooth link the dialog starts by itself only with a
      // Bluetooth serial port to try, and the test transport has none: the
      // user presses "Start".
      if (GetParam() == Via::Bluetooth) dialog.OnStart();
      const bool listed = PumpUntil([&] { return dialog.m_idList->GetCount() == ids; }, 20000);
      if (accept.joinable()) accept.join();
      ASSERT_TRUE(listed) << dialog.m_idList->GetCount() << " IDs listed";
      ASSERT_FALSE(dialog.Session().Downloading());
      inDialog(dialog);
    });
    capturing = false;
    if (accept.joinable()) accept.join();
    EXPECT_TRUE(opened);
  }

  // The list line of `id` in the capture dialog.
  static int LineOf(CDlgChooseType& dialog, int id) {
    for (unsigned i = 0; i < dialog.m_idList->GetCount(); ++i) {
      int listed = 0;
      if (std::sscanf(dialog.m_idList->GetString(i).utf8_string().c_str(), "ID %d", &listed) == 1 &&
          listed == id)
        return static_cast<int>(i);
    }
    return wxNOT_FOUND;
  }

  // Waits until the view on display has been given its size and painted.
  template <class View>
  View& Displayed() {
    View* view = nullptr;
    PumpUntil([&] {
      view = dynamic_cast<View*>(CurrentView());
      return view && view->canvas_->GetClientSize().x >= 800;
    });
    EXPECT_NE(view, nullptr);
    if (!view) throw std::runtime_error("no view of the expected kind");
    view->canvas_->Refresh();
    view->canvas_->Update();
    Pump();
    return *view;
  }

  // A click on the canvas, as the mouse gives it: the press, then the
  // pointer over the point.
  static void Click(CQV410ViewBase& view, int x, int y) {
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP}) {
      wxMouseEvent e(type);
      e.m_x = x;
      e.m_y = y;
      e.m_leftDown = type != wxEVT_LEFT_UP;
      e.SetEventObject(view.canvas_);
      view.canvas_->GetEventHandler()->ProcessEvent(e);
    }
    Pump();
  }

  // The trend of `id` on display: its pages, a cursor pick on a curve point
  // of the first and of the second page, and the page turn between them.
  void WalkTheTrend(int id) {
    SCOPED_TRACE("trend of ID " + std::to_string(id));
    const oxisim::Samples& samples = night.at(id);
    CQV410TrendView& view = Displayed<CQV410TrendView>();
    const views::TrendLayout& t = view.layout_;
    ASSERT_GT(t.m_nSamplesPerScreen, 0);
    const int perScreen = t.m_nSamplesPerScreen;
    const int pages = (static_cast<int>(samples.size()) - 1) / perScreen + 1;
    EXPECT_EQ(PageIndicator(), wxString::Format("Page:1/%d", pages));
    const auto pickAt = [&](int column, int sample) {
      SCOPED_TRACE("sample " + std::to_string(sample));
      Click(view, t.m_rcSpO2Plot.left + column, t.SpO2PointY(sample));
      EXPECT_EQ(t.m_strSpO2, std::to_string(samples[sample].spo2));
      Click(view, t.m_rcPulsePlot.left + column, t.PulsePointY(sample));
      EXPECT_EQ(t.m_strPulse, std::to_string(samples[sample].pulse));
    };
    const int column = std::min(40, static_cast<int>(samples.size()) - 1);
    pickAt(column, column);
    if (pages < 2) return;
    Command(cmd::kPageDown);
    EXPECT_EQ(recordings::g_curPage, 1);
    EXPECT_EQ(PageIndicator(), wxString::Format("Page:2/%d", pages));
    view.canvas_->Update();
    Pump();
    if (perScreen + column < static_cast<int>(samples.size())) pickAt(column, perScreen + column);
  }

  void ExpectPageOfTable(bool report) {
    SCOPED_TRACE(report ? "report" : "table");
    CQV410TableView& view = Displayed<CQV410TableView>();
    if (report) {
      EXPECT_EQ(PageIndicator(), "Page:1/1");
      return;
    }
    const int perPage =
        views::TableLayout::SamplesPerPage(views::TableLayout::Rows(view.layout_.m_rcTable));
    ASSERT_GT(perPage, 0);
    const int pages = (recordings::g_sampleCount - 1) / perPage + 1;
    EXPECT_EQ(PageIndicator(), wxString::Format("Page:1/%d", pages));
  }

  // The print preview of the view on display opens with its page and closes
  // leaving the program usable.
  void PreviewOnce(const char* view) {
    SCOPED_TRACE(std::string("print preview of the ") + view);
    Command(cmd::kPrintPreview);
    wxPreviewFrame* frame = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (frame = viewwin::ShownPreviewFrame()) != nullptr; }, 5000));
    wxPrintPreviewBase* preview = viewwin::PreviewOf::Get(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsOk());
    EXPECT_EQ(preview->GetMaxPage(), 1);
    EXPECT_TRUE(preview->RenderPage(1));
    frame->Close();
    EXPECT_TRUE(PumpUntil([] {
      return std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                          [](wxWindow* w) { return dynamic_cast<wxPreviewFrame*>(w) != nullptr; });
    }));
    EXPECT_TRUE(Frame().IsEnabled());
  }

  // The saved files, each read back by a reader of its own.
  void ExpectDatFile(const std::string& path, int id) {
    std::string error;
    const auto saved = oxisim::LoadSavedRecording(path, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->id, id);
    EXPECT_TRUE(saved->samples == night.at(id)) << saved->samples.size() << " samples read back";
  }
  void ExpectTxtFile(const std::string& path, int id) {
    const std::vector<std::string> lines = SplitLines(testsupport::ReadFile(path));
    const auto heading = std::find(lines.begin(), lines.end(), "Date&Time\t\t\t\tSpO2\t\tPR");
    ASSERT_NE(heading, lines.end());
    const oxisim::Samples& samples = night.at(id);
    ASSERT_EQ(static_cast<std::size_t>(lines.end() - heading - 1), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const std::string expected = TimeText(samples[i], ' ') + "\t\t\t" +
                                   std::to_string(samples[i].spo2) + "\t\t" +
                                   std::to_string(samples[i].pulse);
      ASSERT_EQ(heading[1 + static_cast<std::ptrdiff_t>(i)], expected) << "sample " << i;
    }
  }
  void ExpectXlsFile(const std::string& path, int id) {
    const std::string dumpPath = workDir.File("dump.txt");
    ASSERT_EQ(spreadsheet_test::RunXlsReader(path, dumpPath), 0) << "xlrd could not read " << path;
    const std::string dump = testsupport::ReadFile(dumpPath);
    const oxisim::Samples& samples = night.at(id);
    EXPECT_EQ(dump.rfind("sheet 0 " + std::to_string(4 + samples.size()) + " ", 0), 0u)
        << dump.substr(0, 40);
    std::string rows;
    for (std::size_t k = 0; k < samples.size(); ++k) {
      const oxisim::Sample& s = samples[k];
      const std::string at = "cell 0 " + std::to_string(4 + k) + " ";
      char date[40], time[40];
      std::snprintf(date, sizeof date, "%02d/%02d/%d", s.month, s.day, s.year - 2000);
      std::snprintf(time, sizeof time, "%d:%d:%d", s.hour, s.minute, s.second);
      rows += at + "0 n " + std::to_string(k + 1) + "\n" + at + "1 s " + date + "\n" + at + "2 s " +
              time + "\n" + at + "3 n " + std::to_string(s.spo2) + "\n" + at + "4 n " +
              std::to_string(s.pulse) + "\n";
    }
    EXPECT_NE(dump.find("cell 0 3 0 s Num\n"), std::string::npos);
    EXPECT_NE(dump.find(rows), std::string::npos) << "the sample rows differ from the samples";
  }
  // Each event the report lists lies in the recording as it says: from its
  // start to its end over its count of samples, with its extremes.
  void ExpectEventReport(const std::string& path, int id) {
    const std::vector<std::string> lines = SplitLines(testsupport::ReadFile(path));
    const oxisim::Samples& samples = night.at(id);
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < samples.size(); ++i) at.emplace(TimeText(samples[i], '-'), i);
    const auto spo2 = std::find(lines.begin(), lines.end(), "SpO2 Event");
    const auto pulse = std::find(lines.begin(), lines.end(), "PR Event");
    ASSERT_NE(spo2, lines.end());
    ASSERT_NE(pulse, lines.end());
    ASSERT_LT(spo2, pulse);
    int listed[2] = {0, 0};
    for (auto line = spo2 + 1; line != lines.end(); ++line) {
      if (line == pulse || line->empty() || line->rfind("Start Date&Time", 0) == 0) continue;
      const bool isPulse = line > pulse;
      char start[32], end[32];
      int count = 0, high = 0, low = 0;
      ASSERT_EQ(std::sscanf(line->c_str(), "%31s %31s %d %d %d", start, end, &count, &high, &low),
                5)
          << *line;
      ASSERT_EQ(at.count(start), 1u) << *line;
      const std::size_t first = at[start];
      ASSERT_LE(first + count, samples.size()) << *line;
      EXPECT_EQ(TimeText(samples[first + count - 1], '-'), end) << *line;
      int hi = 0, lo = 255;
      for (std::size_t k = first; k < first + count; ++k) {
        const int v = isPulse ? samples[k].pulse : samples[k].spo2;
        hi = std::max(hi, v);
        lo = std::min(lo, v);
      }
      EXPECT_EQ(high, hi) << *line;
      EXPECT_EQ(low, lo) << *line;
      ++listed[isPulse];
    }
    EXPECT_EQ(listed[0], Frame().analysis_.spo2.count);
    EXPECT_EQ(listed[1], Frame().analysis_.pulse.count);
  }

  testsupport::TempDir programDir;
  platform::ScopedProgramDir programFolder{programDir.path().string()};
  testsupport::TempDir workDir;
  testsupport::ScopedCwd cwd{workDir.path()};
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
  oxisim::Config config;
  std::map<int, oxisim::Samples> night;  // by ID
  int first = 0, second = 0;             // the two IDs the road takes
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::TcpListener> listener;
  std::unique_ptr<oxisim::Simulator> sim;
  bool capturing = false;  // the road opens the capture dialog
  int strayArrivals = 0;   // arrivals announced by others meanwhile
};

TEST_P(MainRoad, FromTheFirstStartToTheDeviceCommands) {
  const std::size_t ids = night.size();

  // The first start: the patient file is made, with its message.
  ASSERT_TRUE(StartProgram());
  ASSERT_EQ(ShownIds(), std::vector<int>{res::str::kCannotOpenPatientFile});
  ExpectMenus("at the start", {false, false, ViewMode::None});

  // A download cancelled while nothing is shown leaves nothing.
  Capture(ids, [&](CDlgChooseType& dialog) {
    ExpectMenus("IDs listed", {true, true, ViewMode::None});
    dialog.OnCancelButton();
  });
  ExpectMenus("download cancelled", {false, false, ViewMode::None});

  // The download, and "Done" on the first ID.
  Capture(ids, [&](CDlgChooseType& dialog) {
    ExpectMenus("IDs listed", {true, true, ViewMode::None});
    dialog.m_idList->SetSelection(LineOf(dialog, first));
    dialog.OnStart();
    EXPECT_FALSE(dialog.IsModal());
  });
  EXPECT_EQ(recordings::g_patient.id, first);
  EXPECT_TRUE(testdevice::SameRecording(recordings::CurrentRecording(), night.at(first)));
  ExpectMenus("trend after Done", {true, true, ViewMode::Trend});
  WalkTheTrend(first);
  ExpectMenus("trend, second page", {true, true, ViewMode::Trend});

  Command(cmd::kShowTable);
  ExpectPageOfTable(false);
  ExpectMenus("table", {true, true, ViewMode::Table});
  Command(cmd::kShowAnalysis);
  ExpectPageOfTable(true);
  ExpectMenus("report", {true, true, ViewMode::Report});

  // Saved in each format, each file read back.
  const std::string dat = workDir.File("night.dat"), txt = workDir.File("night.txt"),
                    xls = workDir.File("night.xls");
  // The name proposed, with the first file type's extension the toolkit's
  // dialog shows on a name without one.
  const std::string proposedSave = "ID " + std::to_string(first) + "  Name .dat";
  for (const std::string& path : {dat, txt, xls}) {
    std::string proposed;
    testsupport::AnswerFileDialog(path, [&](const std::string& name) { proposed = name; });
    Command(cmd::kSaveData);
    EXPECT_EQ(proposed, proposedSave);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    ExpectMenus("saved", {true, true, ViewMode::Report});
  }
  ExpectDatFile(dat, first);
  ExpectTxtFile(txt, first);
  ExpectXlsFile(xls, first);

  // Another ID of the download.
  testsupport::WhenModalOf<COtherIDSelect>([&](COtherIDSelect& select) {
    for (unsigned i = 0; i < select.m_listIds->GetCount(); ++i)
      if (app::OtherIdFromLine(select.m_listIds->GetString(i).utf8_string()) == second)
        select.m_listIds->SetSelection(static_cast<int>(i));
    select.OnOK();
  });
  Command(cmd::kOpenOtherId);
  EXPECT_EQ(recordings::g_patient.id, second);
  EXPECT_TRUE(testdevice::SameRecording(recordings::CurrentRecording(), night.at(second)));
  ExpectMenus("other ID's trend", {true, true, ViewMode::Trend});
  WalkTheTrend(second);

  Command(cmd::kCloseData);
  ExpectMenus("closed", {false, false, ViewMode::None});
  EXPECT_EQ(PageIndicator(), "Page:");

  // The saved recording back as it was saved.
  testsupport::AnswerFileDialog(dat);
  Command(cmd::kOpenSavedData);
  EXPECT_EQ(recordings::g_patient.id, first);
  EXPECT_TRUE(testdevice::SameRecording(recordings::CurrentRecording(), night.at(first)));
  ExpectMenus("saved recording opened", {true, false, ViewMode::Trend});
  WalkTheTrend(first);

  // The event report of the opened recording.
  const std::string report = workDir.File("events.txt");
  std::string proposedReport;
  testsupport::AnswerFileDialog(report, [&](const std::string& name) { proposedReport = name; });
  Command(cmd::kExportEventReport);
  EXPECT_EQ(proposedReport, "ID " + std::to_string(first) + "  Name Event .txt");
  ExpectEventReport(report, first);
  ExpectMenus("event report written", {true, false, ViewMode::Trend});

  // The print preview of each view.
  Displayed<CQV410TrendView>();
  PreviewOnce("trend");
  ExpectMenus("trend after its preview", {true, false, ViewMode::Trend});
  Command(cmd::kShowTable);
  Displayed<CQV410TableView>();
  PreviewOnce("table");
  ExpectMenus("table after its preview", {true, false, ViewMode::Table});
  Command(cmd::kShowAnalysis);
  Displayed<CQV410TableView>();
  PreviewOnce("report");
  ExpectMenus("report after its preview", {true, false, ViewMode::Report});

  // The device clock, then one ID's data deleted.
  const oxisim::Sample& dawn = night.at(first).front();
  const oxisim::Clock chosen{dawn.year, dawn.month, dawn.day, 7, 15, 30};
  sink.shown.clear();
  Capture(ids, [&](CDlgChooseType& dialog) {
    ExpectMenus("IDs listed again", {true, true, ViewMode::None});
    testsupport::WhenModalOf<CDateAndTimeDlg>([&](CDateAndTimeDlg& clock) {
      clock.m_dateCtrl->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(chosen.day),
                                            static_cast<wxDateTime::Month>(chosen.month - 1),
                                            chosen.year));
      clock.m_editHour->SetValue(std::to_string(chosen.hour));
      clock.m_editMinute->SetValue(std::to_string(chosen.minute));
      clock.m_editSecond->SetValue(std::to_string(chosen.second));
      Press(clock, wxID_OK);
    });
    dialog.OnSetDateAndTime();
    EXPECT_TRUE(PumpUntil([&] { return device->clock() == chosen; }));
    EXPECT_EQ(device->clock(), chosen);

    testsupport::WhenModalOf<CDelDataDlg>([&](CDelDataDlg& erase) {
      Pick(erase.m_comboId, std::to_string(second));
      Pick(erase.m_comboType, erase.m_comboType->GetString(0));  // all of its data
      EXPECT_EQ(erase.UserId(), second);
      Press(erase, wxID_OK);
    });
    dialog.OnDeleteData();
    EXPECT_EQ(device->SampleCount(second), 0u);
    EXPECT_EQ(device->SampleCount(first), night.at(first).size());
    dialog.OnCancelButton();
  });
  const std::vector<int> shown = ShownIds();
  EXPECT_NE(std::find(shown.begin(), shown.end(), res::str::kMsgSetTimeSucceeded), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), res::str::kMsgDataCleared), shown.end());
  ExpectMenus("device commands done, dialog cancelled", {false, false, ViewMode::None});

  // What the device still holds is what it held of the other IDs.
  Capture(ids - 1, [&](CDlgChooseType& dialog) {
    EXPECT_EQ(LineOf(dialog, second), wxNOT_FOUND);
    dialog.m_idList->SetSelection(LineOf(dialog, first));
    dialog.OnStart();
  });
  EXPECT_TRUE(testdevice::SameRecording(recordings::CurrentRecording(), night.at(first)));
  ExpectMenus("trend after the last download", {true, true, ViewMode::Trend});
  for (const auto& m : sink.shown)
    EXPECT_TRUE(m.stringId == 0 || m.stringId == res::str::kConnectSucceed ||
                m.stringId == res::str::kMsgSetTimeSucceeded ||
                m.stringId == res::str::kMsgDataCleared)
        << m.stringId << " " << m.text;
}

INSTANTIATE_TEST_SUITE_P(Links, MainRoad, ::testing::Values(Via::Serial, Via::Bluetooth), ViaName);

}  // namespace
