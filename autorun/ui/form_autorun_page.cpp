// The browser DP of FormAutorun: ordinary links are the browser's; "macro:"
// links, mail addresses and files the browser cannot show are the
// program's (see PageLinks); every failed navigation blanks the page at once
// and leads to the error page one second later.
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/panel.h>
#include <wx/webview.h>

#include "autorun/core/error_page.h"
#include "autorun/ui/browser_hooks.h"
#include "autorun/ui/form_autorun.h"
#include "autorun/ui/wx_text.h"

namespace autorun {

namespace {

constexpr int kErrorPageDelayMs = 1000;

wxString FolderUrl(const std::string& folder) {
  return wxFileSystem::FileNameToURL(wxFileName::DirName(ToWx(folder.empty() ? "/" : folder)));
}

}  // namespace

void TFormAutorun::CreateBrowser() {
  DP = wxWebView::New(Panel1, wxID_ANY);
  DP->EnableContextMenu(false);  // the page shows no context menu of its own
  DP->Bind(wxEVT_WEBVIEW_NAVIGATED, &TFormAutorun::DPNavigated, this);
  DP->Bind(wxEVT_WEBVIEW_NEWWINDOW, [this](wxWebViewEvent& event) {
    DPNewWindow(FromWx(event.GetURL()), event.GetNavigationAction() == wxWEBVIEW_NAV_ACTION_USER);
  });
  BrowserCallbacks callbacks;
  callbacks.pageMessage = [this](const std::string& kind, const std::string& written,
                                 const std::string& url) { DPPageMessage(kind, written, url); };
  // WebKit waits for the answer to window.open: the address is taken up
  // once it is done.
  callbacks.newWindow = [this](const std::string& url, bool userGesture) {
    CallAfter([this, url, userGesture] { DPNewWindow(url, userGesture); });
  };
  callbacks.mainFrameFailed = [this](const std::string& url, bool cancelled) {
    DPNavigateError(url, cancelled);
  };
  callbacks.cannotShow = [this](const std::string& url) { return links_.CannotShow(url); };
  hooks_ = std::make_unique<BrowserHooks>(*DP, std::move(callbacks));
}

void TFormAutorun::LoadPage(const std::string& path) {
  DP->LoadURL(wxFileSystem::FileNameToURL(wxFileName(ToWx(path))));
}

void TFormAutorun::DPNavigated(wxWebViewEvent& event) {
  links_.Committed(FromWx(event.GetURL()));
  event.Skip();
}

void TFormAutorun::DPPageMessage(const std::string& kind, const std::string& written,
                                 const std::string& url) {
  if (kind == "click") {
    links_.Clicked(written, url);
  } else if (kind == "followed") {
    CarryOut(links_.Followed(url), url);
  } else if (kind == "open") {
    CarryOut(links_.Opened(written, url), url);
  }
}

// A link meant for a new window stays in this one: the menu has no other.
void TFormAutorun::DPNewWindow(const std::string& url, bool userGesture) {
  CarryOut(links_.NewWindow(url, userGesture), url);
}

void TFormAutorun::DPNavigateError(const std::string& url, bool cancelled) {
  CarryOut(links_.MainFrameFailed(url, cancelled), url);
}

void TFormAutorun::CarryOut(PageAction action, const std::string& url) {
  switch (action) {
    case PageAction::Nothing: break;
    case PageAction::Load: DP->LoadURL(ToWx(url)); break;
    case PageAction::ErrorPage: ShowErrorPageSoon(); break;
    // Closing from inside the browser's own event would pull the browser
    // away under it, so the form closes once the event is done.
    case PageAction::Close: CallAfter([this] { Close(); }); break;
  }
}

// The page goes blank at once; the timer is a one shot, started again by
// each failure.
void TFormAutorun::ShowErrorPageSoon() {
  DP->SetPage("<html><body></body></html>", "about:blank");
  Timer1.StartOnce(kErrorPageDelayMs);
}

// The error page lies in the disc's folder, so that its "Close" link counts
// as the disc's own.
void TFormAutorun::Timer1Timer(wxTimerEvent&) {
  Timer1.Stop();
  wxString page;
  for (const std::string& line : ErrorPageLines()) page << ToWx(line) << '\n';
  DP->SetPage(page, FolderUrl(rootDir_));
}

}  // namespace autorun
