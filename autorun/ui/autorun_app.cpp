// The start menu program: one copy per user, the form FormAutorun as its
// main window, Form1 beside it.
#include <cstdlib>
#include <memory>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/weakref.h>

#include "autorun/core/close_on_exec.h"
#include "autorun/core/folder_tokens.h"
#include "autorun/core/macro_links.h"
#include "autorun/core/paths.h"
#include "autorun/core/program_search.h"
#include "autorun/core/spawn_launcher.h"
#include "autorun/ui/form1.h"
#include "autorun/ui/form_autorun.h"
#include "autorun/ui/information_box.h"
#include "autorun/ui/single_instance.h"
#include "autorun/ui/wx_text.h"

namespace autorun {

class AutorunApp : public wxApp {
 public:
  bool OnInit() override;

 private:
  std::unique_ptr<SingleInstance> instance_;
  SpawnLauncher launcher_;
  std::unique_ptr<DesktopOpener> desktop_;
  std::unique_ptr<MacroLinks> macros_;
};

bool AutorunApp::OnInit() {
  SetAppDisplayName("Velmora - Autorun");
  wxInitAllImageHandlers();

  // The copy is named after its program file as it was started.
  instance_ = std::make_unique<SingleInstance>(wxFileName(argv[0]).GetFullName(),
                                               SingleInstance::RuntimeFolder());
  const bool second = instance_->IsAnotherRunning();

  const std::string rootDir = GetRootDir(FromWx(wxStandardPaths::Get().GetExecutablePath()));
  const char* path = std::getenv("PATH");
  const std::string pathEnv = path ? path : "";
  desktop_ = std::make_unique<DesktopOpener>(launcher_, FindProgram("xdg-open", pathEnv));
  macros_ = std::make_unique<MacroLinks>(launcher_, *desktop_,
                                         LinuxFolderTokens(rootDir, UserEnvironment::FromProcess()),
                                         FindSettingsProgram(pathEnv));
  // A second copy ends at once, so it shows no message either.
  TFormAutorun::ShowMessageFn showMessage = [second](const wxString& text,
                                                     const wxString& caption) {
    if (!second) ShowInformationBox(text, caption);
  };
  auto* form = new TFormAutorun(rootDir, *macros_, *desktop_, showMessage);
  new TForm1(form);
  SetTopWindow(form);

  if (second || form->BridgeLaunched()) {
    if (second) instance_->AskFirstToRaise();
    CallAfter([form] { form->Destroy(); });
    return true;
  }
  wxWeakRef<TFormAutorun> raised(form);
  instance_->ListenForRaise([raised] {
    if (raised) raised->RestoreAndRaise();
  });
  form->Show();
  // What the libraries opened while starting stays with this program too.
  MarkAllCloseOnExec();
  return true;
}

}  // namespace autorun

wxIMPLEMENT_APP(autorun::AutorunApp);
