// The browser DP of FormAutorun: ordinary links are the browser's, "macro:"
// links are the program's, and every failed navigation leads to the error
// page one second later.
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/panel.h>
#include <wx/webview.h>

#include "autorun/core/error_page.h"
#include "autorun/ui/form_autorun.h"
#include "autorun/ui/wx_text.h"

namespace autorun {

namespace {

constexpr int kErrorPageDelayMs = 1000;

}  // namespace

void TFormAutorun::CreateBrowser() {
  DP = wxWebView::New(Panel1, wxID_ANY);
  DP->EnableContextMenu(false);  // the page shows no context menu of its own
  DP->Bind(wxEVT_WEBVIEW_NAVIGATING, &TFormAutorun::DPTranslateUrl, this);
  DP->Bind(wxEVT_WEBVIEW_NEWWINDOW, &TFormAutorun::DPNewWindow, this);
  DP->Bind(wxEVT_WEBVIEW_ERROR, &TFormAutorun::DPNavigateError, this);
}

void TFormAutorun::LoadPage(const std::string& path) {
  DP->LoadURL(wxFileSystem::FileNameToURL(wxFileName(ToWx(path))));
}

void TFormAutorun::DPTranslateUrl(wxWebViewEvent& event) {
  const MacroOutcome outcome = macros_.Carry(FromWx(event.GetURL()));
  if (outcome == MacroOutcome::NotMacro) return;
  event.Veto();
  CarryOut(outcome);
}

// A link meant for a new window stays in this one: the menu has no other.
void TFormAutorun::DPNewWindow(wxWebViewEvent& event) {
  const MacroOutcome outcome = macros_.Carry(FromWx(event.GetURL()));
  if (outcome == MacroOutcome::NotMacro) {
    DP->LoadURL(event.GetURL());
  } else {
    CarryOut(outcome);
  }
}

void TFormAutorun::CarryOut(MacroOutcome outcome) {
  // Closing from inside the browser's own event would pull the browser away
  // under it, so the form closes once the event is done.
  if (outcome == MacroOutcome::Close) CallAfter([this] { Close(); });
}

void TFormAutorun::DPNavigateError(wxWebViewEvent& event) {
  // A load that was replaced by another one has not failed; counting it
  // would reload the error page over itself every second.
  if (event.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED) return;
  ShowErrorPageSoon();
}

// One shot, started again by each failure.
void TFormAutorun::ShowErrorPageSoon() { Timer1.StartOnce(kErrorPageDelayMs); }

void TFormAutorun::Timer1Timer(wxTimerEvent&) {
  Timer1.Stop();
  wxString page;
  for (const std::string& line : ErrorPageLines()) page << ToWx(line) << '\n';
  DP->SetPage(page, "about:blank");
}

}  // namespace autorun
