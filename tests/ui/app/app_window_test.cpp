// The real application object, main frame and documents, under a display.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/model.h"
#include "recordings/patient_file.h"
#include "recordings/spreadsheet/spreadsheet_export.h"
#include "shell/commands.h"
#include "shell/startup.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "tests/ui/app/window_manager.h"
#include "ui/app/app.h"
#include "ui/app/dialogs.h"
#include "ui/app/file_dialogs.h"
#include "ui/app/main_frame.h"
#include "ui/app/modify_title.h"
#include "ui/app/other_id_select.h"
#include "ui/controls/command_ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/last_view.h"
#include "ui/controls/maximize.h"
#include "ui/controls/page_info.h"
#include "ui/controls/progress.h"
#include "ui/controls/resources.h"
#include "ui/views/table_view.h"
#include "ui/views/trend_view.h"

extern char** environ;

namespace {

using testsupport::Pump;
using testsupport::PumpUntil;
namespace cmd = app::cmd;

CQV410App& App() { return wxGetApp(); }

// The folder of the test programs themselves.
std::string BinaryDir() {
  const std::string self = platform::ProgramFile();
  return self.substr(0, self.rfind('/'));
}

// A first instance of the program, held by another process.
class FirstInstance {
 public:
  // Two pipes join the holder to this process: one is its standard input, which stays open for as
  // long as the instance is to live, the other its standard output, on which it reports that it is
  // ready. The constructor waits for that report, so a test can go by ready() at once.
  FirstInstance() {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child must not keep this process's ends. With its own copy of the input's write end
    // open, it would never read end of file when End() closes stdin_, and the waitpid there would
    // wait forever.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const std::string holder = BinaryDir() + "/instance_holder";
    const std::string folder = app::InstanceLockFolder();
    char* argv[] = {const_cast<char*>(holder.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    if (posix_spawn(&pid_, holder.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    stdin_ = toChild[1];
    char ready[8] = {};
    // The report is five bytes long. A holder that could not start or that ended early gives end
    // of file instead, because the write end here is closed by now, and ready_ stays false.
    ready_ = ::read(fromChild[0], ready, 5) == 5;
    ::close(fromChild[0]);
  }
  ~FirstInstance() { End(); }
  void End() {
    // Closing comes before waiting, since the closed input is what tells the holder to end. Both
    // handles are set to -1 afterwards, so the destructor does nothing after an explicit End().
    if (stdin_ >= 0) ::close(stdin_);
    stdin_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  bool ready_ = false;
};

// Writes the zip archive that the program loads as its resource bundle: strings.txt with an id, a
// tab and a text on each line, and resources.xrc unless `xrc` is empty.
void WriteBundle(const std::string& path, const std::string& strings, const std::string& xrc) {
  wxFFileOutputStream file(path);
  wxZipOutputStream zip(file);
  zip.PutNextEntry("strings.txt");
  zip.Write(strings.data(), strings.size());
  if (!xrc.empty()) {
    zip.PutNextEntry("resources.xrc");
    zip.Write(xrc.data(), xrc.size());
  }
  zip.Close();
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App().splashMs_ = 1;
    recordings::g_linkMode = 1;
  }
  void TearDown() override { Stop(); }

  // Starts the program in `programDir`, from the working folder `workDir`.
  bool Start() {
    testsupport::ScopedCwd cwd(workDir.path());
    const bool ok = App().InitInstance();
    if (ok) Pump();
    return ok;
  }
  void Stop() {
    // There is no frame after a refused start or a skipped test, and ExitInstance runs all the
    // same. Destroy() only marks a frame for deletion, which happens while events are handled, so
    // the pump waits until it is gone before the application is ended.
    if (CMainFrame* frame = App().MainFrame()) {
      frame->Destroy();
      PumpUntil([] { return App().MainFrame() == nullptr; });
    }
    App().ExitInstance();
  }
  CMainFrame& Frame() { return *App().MainFrame(); }
  wxDocManager& Docs() { return *wxDocManager::GetDocumentManager(); }
  size_t DocCount() { return Docs().GetDocumentsVector().size(); }
  void MakePatientFile() {
    // An empty file is enough to keep message 166 away, so tests that expect a quiet start call
    // this before Start().
    std::filesystem::create_directories(programDir.path() / "bldb");
    testsupport::WriteFile(recordings::PatientFilePath(), "");
  }

  // The order matters: programFolder takes its path from programDir and scope refers to sink, so
  // each comes after what it uses. They end in reverse, and the folder is removed only when it no
  // longer serves as the program's.
  testsupport::TempDir programDir;
  platform::ScopedProgramDir programFolder{programDir.path().string()};
  testsupport::TempDir workDir;
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
};

TEST_F(AppTest, StartsWithMenusToolBarStatusBarAndPageIndicator) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(sink.shown.empty());
  CMainFrame& frame = Frame();
  EXPECT_TRUE(frame.IsShown());
  wxMenuBar* bar = frame.GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetMenuCount(), 5u);
  EXPECT_EQ(bar->GetMenuLabel(0), "File(&F)");
  EXPECT_EQ(bar->GetMenuLabel(4), "About(&A)");
  // Ctrl+N works its item; Ctrl+O belongs to the generic open, so on "Open
  // Saved Data" it is a hint in the text only.
  EXPECT_EQ(bar->GetLabel(cmd::WinId(cmd::kNewDataCapture)), "NewDataCapture (&N)\tCtrl+N");
  EXPECT_EQ(bar->GetLabel(cmd::WinId(cmd::kOpenSavedData)), "Open Saved Data(&O)...    Ctrl+O");
  EXPECT_EQ(frame.m_wndToolBar->GetToolsCount(), 8u);  // seven buttons and a separator
  EXPECT_EQ(frame.m_wndToolBar->GetToolShortHelp(cmd::WinId(cmd::kPageUp)), "PageUp");
  ASSERT_EQ(frame.m_wndStatusBar->GetFieldsCount(), 5);
  EXPECT_EQ(frame.m_wndStatusBar->GetStatusText(1), "Page:          ");
  EXPECT_TRUE(frame.m_wndMdiClient->IsShown());
  EXPECT_EQ(DocCount(), 0u);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::None);
  EXPECT_EQ(frame.m_bNoData, 1);
  EXPECT_EQ(frame.m_bNoOtherId, 1);
}

TEST_F(AppTest, ToolBarAndAcceleratorsComeFromTheCommandTable) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  // Left to right, 0 for the separator.
  const int buttons[] = {cmd::kNewDataCapture,
                         cmd::kOpenSavedData,
                         cmd::kFindBluetoothRadio,
                         cmd::kPrint,
                         0,
                         cmd::kPageUp,
                         cmd::kPageDown,
                         cmd::kAbout};
  wxToolBar& bar = *Frame().m_wndToolBar;
  ASSERT_EQ(bar.GetToolsCount(), std::size(buttons));
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const wxToolBarToolBase* tool = bar.GetToolByPos(static_cast<int>(i));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->IsSeparator(), buttons[i] == 0) << i;
    if (buttons[i] != 0) {
      EXPECT_EQ(tool->GetId(), cmd::WinId(buttons[i])) << i;
    }
  }

  // Every key of the own table, and no other, reaches its command's window ID.
  const struct {
    const char* key;
    int command;
  } keys[] = {{"Ctrl+N", cmd::kNewDataCapture}, {"Ctrl+O", cmd::kFileOpen},
              {"Ctrl+S", cmd::kFileSave},       {"Ctrl+P", cmd::kPrint},
              {"Ctrl+Z", cmd::kEditUndo},       {"Alt+Back", cmd::kEditUndo},
              {"Ctrl+X", cmd::kEditCut},        {"Shift+Delete", cmd::kEditCut},
              {"Ctrl+C", cmd::kEditCopy},       {"Ctrl+Insert", cmd::kEditCopy},
              {"Ctrl+V", cmd::kEditPaste},      {"Shift+Insert", cmd::kEditPaste},
              {"F6", cmd::kNextPane},           {"Shift+F6", cmd::kPrevPane}};
  const std::vector<wxAcceleratorEntry> table = app::Resources::Get().Accelerators();
  EXPECT_EQ(table.size(), std::size(keys));
  for (const auto& k : keys) {
    wxAcceleratorEntry expected;
    ASSERT_TRUE(expected.FromString(k.key)) << k.key;
    const auto found = std::ranges::find_if(table, [&](const wxAcceleratorEntry& e) {
      return e.GetFlags() == expected.GetFlags() && e.GetKeyCode() == expected.GetKeyCode();
    });
    ASSERT_NE(found, table.end()) << k.key;
    EXPECT_EQ(found->GetCommand(), cmd::WinId(k.command)) << k.key;
  }
}

TEST_F(AppTest, EveryCommandHasAWindowIdOfItsOwnThatMapsBack) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  std::vector<int> seen;
  for (const app::Command& c : app::kCommands) {
    const int winId = cmd::WinId(c.id);
    EXPECT_LT(winId, 32767) << c.id;  // the toolkit refuses menu IDs from there up
    EXPECT_NE(winId, wxID_ANY) << c.id;
    EXPECT_EQ(std::ranges::count(seen, winId), 0) << c.id;
    EXPECT_EQ(cmd::ResId(winId), c.id) << c.id;
    seen.push_back(winId);
  }
  // The framework's own handlers answer only to its stock IDs; new data
  // capture must not be taken for "new document".
  const std::pair<int, int> stock[] = {{cmd::kFileOpen, wxID_OPEN},
                                       {cmd::kFileSave, wxID_SAVE},
                                       {cmd::kPrint, wxID_PRINT},
                                       {cmd::kPrintPreview, wxID_PREVIEW},
                                       {cmd::kAbout, wxID_ABOUT}};
  for (const auto& [resId, winId] : stock) EXPECT_EQ(cmd::WinId(resId), winId) << resId;
  EXPECT_NE(cmd::WinId(cmd::kNewDataCapture), wxID_NEW);
  EXPECT_NE(cmd::WinId(cmd::kExit), wxID_EXIT);
  EXPECT_EQ(cmd::ResId(wxID_NEW), 0);
}

TEST_F(AppTest, TheFrameNeverShrinksPastItsClientAreaAndStatusBar) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.Maximize(false);  // what the window manager's restore asks for
  frame.SetSize(wxSize(40, 40));
  // The new size comes with later events. The result of the wait is not used, because the checks
  // below decide.
  PumpUntil([&] { return frame.GetSize().y < 900; }, 2000);
  const wxSize client = frame.GetClientSize();
  EXPECT_GE(client.x, frame.FromDIP(320));
  EXPECT_GE(client.y, frame.FromDIP(160));
  EXPECT_TRUE(frame.m_wndStatusBar->IsShown());
  EXPECT_GT(frame.m_wndStatusBar->GetSize().y, 0);
}

TEST_F(AppTest, AHighlightedMenuItemShowsItsPromptInTheMessagePane) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  for (int resId : {cmd::kSaveData, cmd::kShowTrend, cmd::kExit}) {
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, cmd::WinId(resId));
    highlight.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(highlight);
    const wxString prompt = app::Resources::Prompt(resId);
    // Without this an id with no prompt would pass, an empty text being equal to an empty pane.
    EXPECT_FALSE(prompt.empty()) << resId;
    EXPECT_EQ(frame.m_wndStatusBar->GetStatusText(0), prompt) << resId;
  }
}

TEST_F(AppTest, ToolBarGlyphsAndTheAboutPictureShowNoGreySquare) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  const auto cornerSeeThrough = [](const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return image.HasAlpha() ? image.GetAlpha(0, 0) == 0
                            : image.HasMask() && image.IsTransparent(0, 0);
  };
  for (int resId : {cmd::kNewDataCapture, cmd::kPrint, cmd::kAbout}) {
    const wxToolBarToolBase* tool = Frame().m_wndToolBar->FindById(cmd::WinId(resId));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(cornerSeeThrough(tool->GetNormalBitmap())) << resId;
  }
  CAboutDlg about;
  ASSERT_TRUE(about.Create(&Frame()));
  auto* picture = dynamic_cast<wxStaticBitmap*>(about.FindWindow("picture215"));
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(cornerSeeThrough(picture->GetBitmap()));
  about.Destroy();
}

// Counts the toolkit's messages of `levels` (its criticals unless told) for
// as long as it lives. Criticals come through the old log handlers; GTK's
// layout warnings are structured and only reach the log writer.
class ToolkitCriticals {
 public:
  explicit ToolkitCriticals(int levels = G_LOG_LEVEL_CRITICAL) : levels_(levels) {
    for (const char* domain : kDomains)
      handlers_.push_back(
          {domain, g_log_set_handler(domain, static_cast<GLogLevelFlags>(levels), &Count, this)});
    // GLib lets a process set its log writer once, so a static local does it for the first object
    // and later ones find it in place.
    static const bool writerSet = (g_log_set_writer_func(&Write, nullptr, nullptr), true);
    (void)writerSet;
    // The writer outlives the object and gets no pointer to it, so this static says who is
    // counting. One object at a time can listen: a second would take the first one's place, and
    // clear it on leaving.
    listening_ = this;
  }
  ~ToolkitCriticals() {
    listening_ = nullptr;
    for (const auto& [domain, id] : handlers_) g_log_remove_handler(domain, id);
  }
  ToolkitCriticals(const ToolkitCriticals&) = delete;
  ToolkitCriticals& operator=(const ToolkitCriticals&) = delete;
  std::vector<std::string> messages;

 private:
  static constexpr const char* kDomains[] = {"Gtk", "Gdk", "GLib-GObject"};

  static void Count(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
    static_cast<ToolkitCriticals*>(self)->messages.emplace_back(message);
  }
  static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count,
                                gpointer data) {
    if (listening_ && (level & listening_->levels_)) {
      std::string domain, message;
      for (gsize i = 0; i < count; ++i) {
        const std::string key = fields[i].key;
        if (key != "GLIB_DOMAIN" && key != "MESSAGE") continue;
        const char* text = static_cast<const char*>(fields[i].value);
        const std::string value =
            fields[i].length < 0 ? std::string(text) : std::string(text, fields[i].length);
        (key == "MESSAGE" ? message : domain) = value;
      }
      if (std::find(std::begin(kDomains), std::end(kDomains), domain) != std::end(kDomains))
        listening_->messages.push_back(message);
    }
    return g_log_writer_default(level, fields, count, data);
  }

  static inline ToolkitCriticals* listening_ = nullptr;
  int levels_;
  std::vector<std::pair<const char*, guint>> handlers_;
};

TEST_F(AppTest, StartingAndOpeningViewsRaisesNoToolkitCritical) {
  MakePatientFile();
  ToolkitCriticals criticals;
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  frame.Commands().OnShowTrend();
  Pump();
  frame.Commands().OnShowTable();
  Pump();
  EXPECT_EQ(criticals.messages, std::vector<std::string>{});
  // The views' client window fills the client area rather than having no
  // size at all, which is what the toolkit complained of.
  const wxSize views = frame.GetClientWindow()->GetSize();
  EXPECT_EQ(views, frame.GetClientSize());
}

// The program under a window manager: wxGTK holds the frame's first show
// until the manager reports the sizes of its decorations.
class ManagedAppTest : public AppTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and the test body is left out, but TearDown still runs; Stop()
    // copes with that because it looks for a frame first.
    if (!manager.Running()) GTEST_SKIP() << "no window manager (openbox) on this display";
    AppTest::SetUp();
    MakePatientFile();
  }
  // Starts the program and waits until the manager has maximised the frame.
  bool StartMaximized() {
    return Start() && PumpUntil([this] { return Frame().IsMaximized(); }, 5000);
  }
  // As a member it is there before SetUp and ends after TearDown has destroyed the frame.
  testsupport::WindowManager manager;
};

TEST_F(ManagedAppTest, StartingRaisesNoToolkitCriticalOrWarning) {
  ToolkitCriticals messages(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
  ASSERT_TRUE(StartMaximized());
  Pump();
  EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

// Disabled: under openbox the restore of a frame shown at once sometimes
// leaves it at the whole work area with no size event to act on (1602 x 1002
// in 1600 x 1000 in about one run of four); the frame stays usable, but the
// rule cannot see that restore yet.
TEST_F(ManagedAppTest, RestoringTheStartedFrameGivesMostOfTheWorkArea) {
  ASSERT_TRUE(StartMaximized());
  CMainFrame& frame = Frame();
  const wxRect area = wxDisplay(0u).GetClientArea();
  // Most of the work area and no more, whatever the manager adds or takes for
  // its decorations: the faults were a window of 289 x 67 and one that
  // restored to the whole area, so restoring seemed to do nothing.
  const auto usable = [&] {
    const wxSize size = frame.GetSize();
    return size.x >= area.width * 3 / 4 && size.y >= area.height * 3 / 4 && size.x < area.width &&
           size.y < area.height;
  };
  frame.Maximize(false);
  PumpUntil([&] { return !frame.IsMaximized() && usable(); }, 5000);
  EXPECT_FALSE(frame.IsMaximized());
  EXPECT_TRUE(usable()) << frame.GetSize().x << " x " << frame.GetSize().y << " in " << area.width
                        << " x " << area.height;
}

TEST(RestoredRect, IsMostOfTheWorkAreaCentredInIt) {
  const wxRect area(0, 38, 1600, 962);
  const wxRect r = RestoredRect(area);
  EXPECT_TRUE(area.Contains(r));
  EXPECT_GE(r.width, area.width * 3 / 4);
  EXPECT_GE(r.height, area.height * 3 / 4);
  // The margins left and right are equal: a width of 1200, for example, gives x = 200 and a right
  // edge of 1399, and 1599 - 1399 is 200 again.
  EXPECT_EQ(r.x - area.x, area.GetRight() - r.GetRight());
}

TEST_F(AppTest, CreatesThePatientFileOnceWithMessage166) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "Can't open pationtrec.dat file");
  EXPECT_EQ(sink.shown[0].icon, platform::MsgIcon::Information);
  const std::string path = recordings::PatientFilePath();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  // The second start finds the file that the first one made. The sink still holds the first
  // message and is emptied in between.
  Stop();
  sink.shown.clear();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(AppTest, StartUpGoesOnWhenThePatientFileCannotBeMade) {
  // A file where the folder should be: neither the folder nor the file can be made.
  testsupport::WriteFile((programDir.path() / "bldb").string(), "x");
  ASSERT_TRUE(Start());
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].stringId, 166);
}

TEST_F(AppTest, ASecondInstanceIsRefusedWithMessage167) {
  MakePatientFile();
  FirstInstance first;
  ASSERT_TRUE(first.ready());
  EXPECT_FALSE(Start());
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "You have Run one");
  EXPECT_EQ(sink.shown[0].caption, "Pulvane-KR-KRZ");
  EXPECT_EQ(App().MainFrame(), nullptr);
  // The refused start is ended before the next one, and End() returns only when the holder has
  // exited, so the second Start() cannot meet its lock.
  App().ExitInstance();
  first.End();
  sink.shown.clear();
  EXPECT_TRUE(Start());
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(AppTest, MenusGrayBeforeAnyDownload) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  wxMenuBar* bar = Frame().GetMenuBar();
  // Items are grayed when their menu opens, so each menu gets the call that opening it would
  // bring.
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) Frame().OnInitMenuPopup(bar->GetMenu(i));
  for (int id : {cmd::kCloseData, cmd::kSaveData, cmd::kExportEventReport, cmd::kOpenOtherId,
                 cmd::kUserInfo, cmd::kReportTitle, cmd::kShowTrend, cmd::kShowTable,
                 cmd::kShowAnalysis, cmd::kRollStep, cmd::kPrintPreview, cmd::kPrint})
    EXPECT_FALSE(bar->IsEnabled(cmd::WinId(id))) << id;
  for (int id : {cmd::kNewDataCapture, cmd::kFindBluetoothRadio, cmd::kOpenSavedData, cmd::kExit,
                 cmd::kAnalysisSetup, cmd::kUnitSetup, cmd::kAbout})
    EXPECT_TRUE(bar->IsEnabled(cmd::WinId(id))) << id;
}

TEST_F(AppTest, PageIndicatorFollowsThePostedPages) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  // Pages count from 0 and are shown from 1, so page 4 of 5 reads 5/5; a count of 0 leaves the
  // numbers out. The page is posted, so it shows only after Pump().
  const auto shows = [this](int page, int count) {
    PostPageInfo(&Frame(), page, count);
    Pump();
    return Frame().m_wndStatusBar->GetStatusText(1);
  };
  EXPECT_EQ(shows(0, 5), "Page:1/5");
  EXPECT_EQ(shows(4, 5), "Page:5/5");
  EXPECT_EQ(shows(0, 0), "Page:");
}

TEST_F(AppTest, ViewSwitchingKeepsOneDocumentOfTheRightTemplate) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.m_bNoData = frame.m_bNoOtherId = 0;

  frame.Commands().OnShowTable();
  Pump();
  ASSERT_EQ(DocCount(), 1u);
  EXPECT_NE(wxDynamicCast(Docs().GetCurrentView(), CQV410TableView), nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Table);
  EXPECT_FALSE(frame.m_wndMdiClient->IsShown());
  EXPECT_NE(g_lastViewWnd.get(), nullptr);

  frame.Commands().OnShowTrend();
  Pump();
  ASSERT_EQ(DocCount(), 1u);
  EXPECT_NE(wxDynamicCast(Docs().GetCurrentView(), CQV410TrendView), nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Trend);

  frame.Commands().OnShowAnalysis();
  Pump();
  ASSERT_EQ(DocCount(), 1u);
  EXPECT_NE(wxDynamicCast(Docs().GetCurrentView(), CQV410TableView), nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Report);
  EXPECT_TRUE(frame.ViewOpen());

  frame.Commands().OnCloseData();
  Pump();
  EXPECT_EQ(DocCount(), 0u);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::None);
  EXPECT_TRUE(frame.m_wndMdiClient->IsShown());
  EXPECT_EQ(frame.m_wndStatusBar->GetStatusText(1), "Page:");
  // The view closed; repainting the view initialised last does nothing.
  RepaintLastView();
}

TEST_F(AppTest, GenericOpenAddsATrendWindowAndGenericSaveWritesNothing) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  frame.Commands().OnShowTable();
  const std::string file = workDir.File("night.dat");
  testsupport::WriteFile(file, "precious bytes");
  const auto before = std::filesystem::last_write_time(file);
  Pump();
  EXPECT_EQ(frame.GetTitle(), "Pulvane-KR-KRZ");  // an untitled view adds nothing
  ASSERT_EQ(DocCount(), 1u);
  wxView* tableView = Docs().GetCurrentView();
  ASSERT_NE(tableView, nullptr);
  EXPECT_EQ(tableView->GetFrame()->GetLabel(), "");  // nor has its tab a made-up name

  wxDocument* doc = Docs().CreateDocument(file, wxDOC_SILENT);
  Pump();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(DocCount(), 2u);
  EXPECT_EQ(doc->GetUserReadableName(), "night.dat");
  // Its window carries the name on its tab, and the frame's caption with it.
  wxWindow* child = doc->GetFirstView()->GetFrame();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetLabel(), "night.dat");
  EXPECT_EQ(frame.GetTitle(), "Pulvane-KR-KRZ - night.dat");
  EXPECT_NE(wxDynamicCast(doc->GetFirstView(), CQV410TrendView), nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Table);  // the display mode and flags stay
  EXPECT_EQ(frame.m_bNoData, 0);

  // The same file again brings its window forward instead of a third one.
  EXPECT_EQ(Docs().CreateDocument(file, wxDOC_SILENT), doc);
  EXPECT_EQ(DocCount(), 2u);

  wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
  frame.GetEventHandler()->ProcessEvent(save);
  Pump();
  EXPECT_EQ(testsupport::ReadFile(file), "precious bytes");
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// The names on the tabs of the views' notebook, or none while it shows no tabs.
std::vector<std::string> TabNames(CMainFrame& frame) {
  auto* notebook = GTK_NOTEBOOK(frame.GetClientWindow()->GetHandle());
  std::vector<std::string> names;
  if (!gtk_notebook_get_show_tabs(notebook)) return names;
  for (int i = 0; i < gtk_notebook_get_n_pages(notebook); ++i) {
    GtkWidget* tab = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, i));
    names.emplace_back(tab && GTK_IS_LABEL(tab) ? gtk_label_get_text(GTK_LABEL(tab)) : "?");
  }
  return names;
}

// One view window fills the client area with no strip of tabs above it; a
// second one, from Ctrl+O, brings the strip with both windows' names.
TEST_F(AppTest, TheTabStripShowsOnlyWithMoreThanOneViewWindow) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  const std::string file = workDir.File("night.dat");
  testsupport::WriteFile(file, "bytes");
  const struct {
    void (app::FrameCommands::*show)();
    const char* name;
  } modes[] = {{&app::FrameCommands::OnShowTrend, "Trend"},
               {&app::FrameCommands::OnShowTable, "Table"},
               {&app::FrameCommands::OnShowAnalysis, "Analysis"}};
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.name);
    (frame.Commands().*mode.show)();
    Pump();
    ASSERT_EQ(DocCount(), 1u);
    EXPECT_EQ(TabNames(frame), std::vector<std::string>{});
    wxDocument* opened = Docs().CreateDocument(file, wxDOC_SILENT);
    ASSERT_NE(opened, nullptr);
    Pump();
    EXPECT_EQ(TabNames(frame), (std::vector<std::string>{mode.name, "night.dat"}));
    opened->DeleteAllViews();
    Pump();
    EXPECT_EQ(TabNames(frame), std::vector<std::string>{});
  }
}

TEST_F(AppTest, ReportTitleCommandEditsTheTitleInItsDialog) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  recordings::g_reportTitle = "Report Title";
  // Queued first, because OnReportTitle returns only when the dialog has closed. This round types
  // a title and cancels, so the old one must stay; the next one ends with OnOK and must store it.
  testsupport::WhenAnyModal([](wxDialog& dialog) {
    auto& title = dynamic_cast<CModifyTitle&>(dialog);
    EXPECT_EQ(title.m_editTitle->GetValue(), "Report Title");
    title.m_editTitle->SetValue("Night study");
    title.EndModal(wxID_CANCEL);
  });
  Frame().Commands().OnReportTitle();
  EXPECT_EQ(recordings::g_reportTitle, "Report Title");
  testsupport::WhenAnyModal([](wxDialog& dialog) {
    auto& title = dynamic_cast<CModifyTitle&>(dialog);
    title.m_editTitle->SetValue("Night study");
    title.OnOK();
  });
  Frame().Commands().OnReportTitle();
  EXPECT_EQ(recordings::g_reportTitle, "Night study");
  // The title is global and would reach the tests after this one.
  recordings::g_reportTitle = "Report Title";
}

TEST_F(AppTest, OtherIdDoneReplacesTheReportByTheTrendOfTheChosenId) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  recordings::ResetRecordingModel();
  for (int id : {3, 12}) {
    recordings::SampleRecord sample{};
    sample.id = static_cast<std::uint8_t>(id);
    ASSERT_TRUE(recordings::AppendIdSample(sample));
  }
  CMainFrame& frame = Frame();
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  frame.Commands().OnShowAnalysis();
  Pump();
  testsupport::WhenAnyModal([](wxDialog& dialog) {
    auto& select = dynamic_cast<COtherIDSelect&>(dialog);
    ASSERT_EQ(select.m_listIds->GetCount(), 2u);
    select.m_listIds->SetSelection(1);
    select.OnOK();
  });
  frame.Commands().OnOpenOtherId();
  Pump();
  EXPECT_EQ(recordings::g_patient.id, 12);
  EXPECT_EQ(recordings::g_sampleCount, 1);
  ASSERT_EQ(DocCount(), 1u);
  EXPECT_NE(wxDynamicCast(Docs().GetCurrentView(), CQV410TrendView), nullptr);
  EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Trend);
  recordings::ResetRecordingModel();
}

TEST_F(AppTest, ADeviceArrivalDuringTheCaptureDialogOpensNoSecond) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  int opened = 0;
  App().runCaptureDialog_ = [&] {
    ++opened;
    // The arrival's message reaches the frame while the dialog's loop runs.
    Frame().OnDeviceChange(app::kDeviceArrival);
    EXPECT_EQ(App().m_bCaptureOpen, 1);
  };
  EXPECT_FALSE(Frame().OnDeviceChange(app::kDeviceArrival));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(App().m_bCaptureOpen, 0);

  recordings::g_linkMode = 0;
  App().OnNewDataCapture();  // the command sets the serial link, whatever was chosen
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(recordings::g_linkMode, 1);
  App().runCaptureDialog_ = nullptr;
}

TEST_F(AppTest, ResourceBundleReplacesStringsAndMenus) {
  const std::string xrc =
      testsupport::ReadFile(std::string(PULVANE_SOURCE_DIR) + "/res/pulvane.xrc");
  std::string replaced = xrc;
  const std::string from = "<label>File(&amp;F)</label>";
  replaced.replace(replaced.find(from), from.size(), "<label>Datei(&amp;D)</label>");
  WriteBundle(programDir.File("PulvaneResourceDll.xrs"),
              "166\tPatient file missing, a new one is made\n167\tBundle text\n", replaced);

  {
    // Shown before the bundle is loaded: always the program's own text.
    FirstInstance first;
    ASSERT_TRUE(first.ready());
    EXPECT_FALSE(Start());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "You have Run one");
    App().ExitInstance();
  }
  sink.shown.clear();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(App().m_hResDll);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "Patient file missing, a new one is made");
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabel(0), "Datei(&D)");
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabel(1), "Edit");
  Stop();
  // Without the bundle, the program's own resources serve again.
  std::filesystem::remove(programDir.File("PulvaneResourceDll.xrs"));
  sink.shown.clear();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(App().m_hResDll);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabel(0), "File(&F)");
}

// What the toolkit would put up as error or warning boxes while it lives.
class ErrorBoxes : public wxLog {
 public:
  ErrorBoxes() : previous_(wxLog::SetActiveTarget(this)) { wxLog::EnableLogging(true); }
  ~ErrorBoxes() override {
    wxLog::EnableLogging(false);
    wxLog::SetActiveTarget(previous_);
  }
  std::vector<std::string> shown;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning) shown.push_back(msg.utf8_string());
  }

 private:
  wxLog* previous_;
};

// A bundle that cannot be read, or that lacks what is asked of it, gives way
// to the program's own resources without a word; what it does hold serves.
TEST_F(AppTest, ABundleThatLacksOrCannotGiveAResourceGivesWaySilently) {
  const std::string aboutOnly =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
      "  <object class=\"wxDialog\" name=\"dialog100\"><title>Bundle About</title></object>\n"
      "</resource>\n";
  const struct {
    const char* name;
    std::string strings;  // empty: the file is no archive at all
    std::string xrc;
    bool loaded;
    const char* caption;
    const char* aboutTitle;
  } cases[] = {
      {"garbage", "", "", false, "Pulvane-KR-KRZ", "About "},
      {"strings only", "128\tBundle Caption\n", "", true, "Bundle Caption", "About "},
      {"one dialog", "128\tBundle Caption\n", aboutOnly, true, "Bundle Caption", "Bundle About"},
  };
  MakePatientFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bundle = programDir.File(app::kBundleFileName);
    if (c.strings.empty())
      testsupport::WriteFile(bundle,
                             "PK\x03\x04 this is no archive, only its first bytes look like one");
    else
      WriteBundle(bundle, c.strings, c.xrc);
    ErrorBoxes errors;
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().m_hResDll, c.loaded);
    EXPECT_EQ(Frame().GetTitle(), c.caption);
    ASSERT_NE(Frame().GetMenuBar(), nullptr);
    EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabel(0), "File(&F)");
    wxString aboutTitle;
    testsupport::WhenModalOf<CAboutDlg>([&](CAboutDlg& about) {
      aboutTitle = about.GetTitle();
      about.EndModal(wxID_OK);
    });
    App().OnAppAbout();
    EXPECT_EQ(aboutTitle, c.aboutTitle);
    // Every other dialog is the program's own.
    for (int id : {132, 134, 139, 149, 151, 216, 224}) {
      wxDialog dialog;
      EXPECT_TRUE(app::Resources::Get().LoadDialog(&dialog, nullptr, id)) << id;
      dialog.Destroy();
    }
    Pump();
    wxLog::FlushActive();
    EXPECT_EQ(errors.shown, std::vector<std::string>{});
    Stop();
  }
}

// The export's progress box as the display shows it: down each column of the
// bar's rectangle, the pixel that stands out most from the box's background
// (the themed bar is a thin line somewhere in its rectangle), read from the
// box's window on the screen.
std::vector<guint32> BarOnScreen(wxWindow& box, wxWindow& bar) {
  GdkWindow* window = gtk_widget_get_window(box.GetHandle());
  if (!window) return {};
  int originX = 0, originY = 0;
  gdk_window_get_origin(window, &originX, &originY);
  const wxRect r = bar.GetScreenRect();
  GdkPixbuf* pixbuf =
      gdk_pixbuf_get_from_window(window, r.x - originX, r.y - originY, r.width, r.height);
  if (!pixbuf) return {};
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const auto at = [&](int x, int y) {
    const guchar* p = pixels + y * stride + x * channels;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const std::array<int, 3> background = at(0, 0);
  std::vector<guint32> row;
  for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x) {
    std::array<int, 3> most = background;
    int farthest = -1;
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
      const std::array<int, 3> c = at(x, y);
      const int d = std::abs(c[0] - background[0]) + std::abs(c[1] - background[1]) +
                    std::abs(c[2] - background[2]);
      if (d > farthest) {
        farthest = d;
        most = c;
      }
    }
    row.push_back(guint32(most[0]) << 16 | guint32(most[1]) << 8 | guint32(most[2]));
  }
  g_object_unref(pixbuf);
  return row;
}

// Passes every call to the program's box and reads the bar from the screen
// when the export is a quarter and three quarters through its samples.
class WatchedProgress : public recordings::SpreadsheetProgress {
 public:
  WatchedProgress(app::ProgressBox& box, CMainFrame& frame, int samples)
      : box_(box), frame_(frame), samples_(samples) {}
  void Open() override { box_.Open(); }
  void SetRange32(int lower, int upper) override { box_.SetRange32(lower, upper); }
  void SetStep(int step) override { box_.SetStep(step); }
  void SetPos(int position) override { box_.SetPos(position); }
  void Show() override { box_.Show(); }
  void StepIt() override {
    box_.StepIt();
    ++steps_;
    if (steps_ == samples_ / 4) quarter = Read();
    if (steps_ == samples_ * 3 / 4) threeQuarters = Read();
  }
  void Close() override { box_.Close(); }

  std::vector<guint32> quarter, threeQuarters;

 private:
  std::vector<guint32> Read() {
    CProgress* box = frame_.m_pProgress;
    return box && box->m_progressBar ? BarOnScreen(*box, *box->m_progressBar)
                                     : std::vector<guint32>{};
  }
  app::ProgressBox& box_;
  CMainFrame& frame_;
  int samples_, steps_ = 0;
};

// The export keeps the main loop from running, yet the box and each step of
// its bar reach the screen while it works.
TEST_F(AppTest, TheSpreadsheetExportsProgressBarIsDrawnWhileItRuns) {
  MakePatientFile();
  ASSERT_TRUE(Start());
  constexpr int kSamples = 518400;
  std::vector<recordings::SampleRecord> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    samples[i].id = 1;
    samples[i].year = 12;
    samples[i].month = 5;
    samples[i].day = 3;
    samples[i].hour = static_cast<std::uint8_t>(i / 3600 % 24);
    samples[i].minute = static_cast<std::uint8_t>(i / 60 % 60);
    samples[i].second = static_cast<std::uint8_t>(i % 60);
    samples[i].spo2 = 95;
    samples[i].pulse = 70;
  }
  app::ProgressBox box(Frame());
  WatchedProgress watched(box, Frame(), kSamples);
  const std::string path = workDir.File("night.xls");
  ASSERT_TRUE(recordings::ExportSpreadsheet(path, recordings::PatientRecord{}, samples, watched));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Frame().m_pProgress, nullptr);

  const std::vector<guint32>& early = watched.quarter;
  const std::vector<guint32>& late = watched.threeQuarters;
  ASSERT_GT(early.size(), 40u);
  ASSERT_EQ(late.size(), early.size());
  const size_t n = early.size();
  // The bar's fill: the run of its start's colour, which differs from its end's.
  const guint32 filled = late[n / 20], empty = late[n - n / 20];
  EXPECT_NE(filled, empty);
  const auto fill = [filled](const std::vector<guint32>& row) {
    size_t x = row.size() / 20;
    while (x < row.size() && row[x] == filled) ++x;
    return x;
  };
  // The screen lags the export by a few of the display's frames, but it
  // never runs ahead of it, and half the export later the bar has grown by a
  // good part.
  EXPECT_GT(fill(early), n / 20);
  EXPECT_LE(fill(early), n * 3 / 10);
  EXPECT_GE(fill(late), fill(early) + n / 5);
  EXPECT_LE(fill(late), n * 8 / 10);
}

}  // namespace

int main(int argc, char** argv) {
  // The application is made by a callback, so RunWindowTests decides when: not at all if the tests
  // are only listed. The toolkit deletes the object in wxEntryCleanup.
  return testsupport::RunWindowTests(argc, argv, [] { return new CQV410App; });
}
