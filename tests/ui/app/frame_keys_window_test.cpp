// Keys pressed through the display into the real program. Where the
// display's focus goes after the toolkit's file dialogs cannot be undone from
// here, so these run in a program of their own.
#include <filesystem>
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/docview.h>
#include <wx/uiaction.h>

#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/patient_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"

namespace {

using testsupport::Pump;
using testsupport::PumpUntil;

CQV410App& App() { return wxGetApp(); }

class FrameKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App().splashMs_ = 1;
    std::filesystem::create_directories(programDir.path() / "bldb");
    testsupport::WriteFile(recordings::PatientFilePath(), "");
  }
  void TearDown() override {
    if (CMainFrame* frame = App().MainFrame()) {
      frame->Destroy();
      PumpUntil([] { return App().MainFrame() == nullptr; });
    }
    App().ExitInstance();
  }
  bool Start() {
    testsupport::ScopedCwd cwd(workDir.path());
    const bool ok = App().InitInstance();
    if (ok) Pump();
    return ok;
  }
  CMainFrame& Frame() { return *App().MainFrame(); }
  size_t DocCount() { return wxDocManager::GetDocumentManager()->GetDocumentsVector().size(); }

  testsupport::TempDir programDir;
  platform::ScopedProgramDir programFolder{programDir.path().string()};
  testsupport::TempDir workDir;
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
};

// Answers every file dialog that shows with Cancel, and keeps its title.
// It looks from a timer of the toolkit's own loop, which runs inside the
// dialog's modal loop too.
class FileDialogsAsked {
 public:
  FileDialogsAsked() : source_(g_timeout_add(20, &FileDialogsAsked::Look, this)) {}
  ~FileDialogsAsked() { g_source_remove(source_); }
  std::vector<std::string> titles;

 private:
  static gboolean Look(gpointer self) {
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l != nullptr; l = l->next) {
      if (!GTK_IS_FILE_CHOOSER_DIALOG(l->data) || !gtk_widget_get_visible(GTK_WIDGET(l->data)))
        continue;
      const gchar* title = gtk_window_get_title(GTK_WINDOW(l->data));
      static_cast<FileDialogsAsked*>(self)->titles.emplace_back(title ? title : "");
      gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_CANCEL);
    }
    g_list_free(all);
    return G_SOURCE_CONTINUE;
  }
  guint source_;
};

// Ctrl+O, pressed as a user does, opens the Open dialog whether or not a
// view is open: at start and after File > Close too, where no window of the
// frame had the focus to ask the accelerator table.
TEST_F(FrameKeysTest, CtrlOOpensTheOpenDialogWithOrWithoutAView) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = Frame();
  ASSERT_TRUE(PumpUntil([&] { return frame.IsShownOnScreen(); }));
  FileDialogsAsked asked;
  wxUIActionSimulator keys;
  const auto ctrlOOpens = [&] {
    asked.titles.clear();
    keys.KeyDown('o', wxMOD_CONTROL);
    keys.KeyUp('o', wxMOD_CONTROL);
    PumpUntil([&] { return !asked.titles.empty(); }, 2000);
    return asked.titles == std::vector<std::string>{"Open"};
  };
  EXPECT_TRUE(ctrlOOpens()) << "at start";
  frame.m_bNoData = frame.m_bNoOtherId = 0;
  frame.Commands().OnShowTrend();
  Pump();
  EXPECT_TRUE(ctrlOOpens()) << "with a view open";
  frame.Commands().OnCloseData();
  Pump();
  ASSERT_EQ(DocCount(), 0u);
  EXPECT_TRUE(ctrlOOpens()) << "after Close";
}

}  // namespace

int main(int argc, char** argv) {
  return testsupport::RunWindowTests(argc, argv, [] { return new CQV410App; });
}
