/*
 * Starts the program and shuts it down. InitInstance checks for a running instance, loads the
 * resources, registers the document templates, then builds the main frame and binds the commands;
 * a false result at the instance check or the frame ends the start. ExitInstance releases the
 * document manager before the automation runtime and the instance check. The capture command runs
 * through a replaceable function, so its guard holds whichever function is set.
 */
#include "ui/app/app.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/snglinst.h>

#include "device/link.h"
#include "platform/messages.h"
#include "platform/program_dir.h"
#include "recordings/model.h"
#include "res/ids.h"
#include "shell/startup.h"
#include "ui/app/command_table.h"
#include "ui/app/dialogs.h"
#include "ui/app/doc.h"
#include "ui/app/frame_dialogs.h"
#include "ui/app/main_frame.h"
#include "ui/controls/resources.h"
#include "ui/device/capture_dialog.h"
#include "ui/views/printout.h"
#include "ui/views/table_view.h"
#include "ui/views/trend_view.h"

namespace {

// The generic open command (Ctrl+O): the standard "Open" dialog with the one
// filter "All Files (*.*)"; a file is always taken by the first template.
class CDocManager : public wxDocManager {
 public:
  wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path, long,
                                    bool) override {
    if (count <= 0) return nullptr;
    wxFileDialog dialog(wxTheApp->GetTopWindow(), "Open", wxEmptyString, wxEmptyString,
                        "All Files (*.*)|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return nullptr;
    path = dialog.GetPath();
    // The framework passes only visible templates here, so the first one is the trend template.
    return templates[0];
  }
  wxPreviewFrame* CreatePreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent,
                                     const wxString& title) override {
    auto* view = dynamic_cast<CQV410ViewBase*>(GetAnyUsableView());
    return new CViewPreviewFrame(preview, parent, title, view ? view->canvas_ : nullptr);
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(CQV410App);

CQV410App::CQV410App() { recordings::ResetRecordingModel(); }

CQV410App::~CQV410App() = default;

bool CQV410App::InitInstance() {
  // The settings and the patient file are the program's; the framework
  // parses no command line, so a file name given there opens nothing.
  SetAppName(app::Resources::String(res::str::kAppName));

  instance_ = std::make_unique<wxSingleInstanceChecker>();
  // Only a lock that was created and is held elsewhere stops the start; if Create fails, the
  // program goes on.
  if (instance_->Create("PreventSecondInstance", app::InstanceLockFolder()) &&
      instance_->IsAnotherRunning()) {
    platform::MessageBoxId(res::str::kAlreadyRunning);
    return false;
  }

  automation_.emplace();
  app::Resources::Get().LoadOwn();
  // A bundle that fails to load does not end the start; the flag stays false and ExitInstance
  // skips the unload.
  m_hResDll = app::Resources::Get().LoadBundle(platform::ProgramDir() + "/" + app::kBundleFileName);

  docManager_ = new CDocManager;
  // Each template registers itself with the manager, which owns it. Order matters:
  // CMainFrame::OpenFromTemplate takes the first for false and the last for true, so a template
  // added after the table one would be opened in its place.
  new app::CommandViewTemplate(docManager_, "All Files", "*.*", wxEmptyString, wxEmptyString,
                               "Pulvane-KR-KRZ", "Trend", CLASSINFO(CQV410Doc),
                               CLASSINFO(CQV410TrendView));
  new app::CommandViewTemplate(docManager_, "All Files", "*.*", wxEmptyString, wxEmptyString,
                               "Pulvane-KR-KRZ", "Table", CLASSINFO(CQV410Doc),
                               CLASSINFO(CQV410TableView), wxTEMPLATE_INVISIBLE);

  auto* frame = new CMainFrame(docManager_, std::make_unique<app::WxFrameDialogs>(*this));
  if (!frame->OnCreate(splashMs_)) {
    frame->Destroy();
    return false;
  }
  mainFrame_ = frame;
  SetTopWindow(frame);
  runCaptureDialog_ = [this] { RunCaptureDialog(); };
  app::BindAppCommands(*this);
  // Destroy events of child windows propagate up to the frame too, so the pointer is cleared only
  // when the frame itself goes.
  frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& e) {
    e.Skip();
    if (e.GetEventObject() == frame) mainFrame_ = nullptr;
  });

  app::EnsurePatientFile();

  frame->ShowMaximized();
  frame->Update();
  return true;
}

int CQV410App::ExitInstance() {
  recordings::ResetRecordingModel();
  if (m_hResDll) {
    app::Resources::Get().UnloadBundle();
    m_hResDll = false;
  }
  delete docManager_;
  docManager_ = nullptr;
  automation_.reset();
  instance_.reset();
  return wxApp::OnExit();
}

void CQV410App::OnNewDataCapture() {
  device::SelectLinkMode(device::LinkMode::Serial);
  // The modal loop still dispatches events, so this command can arrive again while the dialog is
  // up; the second call ends here.
  if (m_bCaptureOpen) return;
  m_bCaptureOpen = 1;
  if (runCaptureDialog_) runCaptureDialog_();
  m_bCaptureOpen = 0;
}

void CQV410App::RunCaptureDialog() {
  if (!mainFrame_) return;
  CDlgChooseType dialog(*mainFrame_, mainFrame_->Commands());
  if (dialog.Create()) dialog.ShowModal();
}

void CQV410App::OnAppAbout() {
  CAboutDlg about;
  if (about.Create(mainFrame_)) about.ShowModal();
}
