// FormAutorun: the start menu's window. A panel holds the browser that shows
// the disc's page; "autorun.inf" decides the window's look; a tray icon and
// a one-second timer for the error page belong to it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

#include "autorun/core/launcher.h"
#include "autorun/core/macro_links.h"
#include "autorun/core/page_links.h"
#include "autorun/core/start_settings.h"

class wxPanel;
class wxWebView;
class wxWebViewEvent;

namespace autorun {

class AutorunTrayIcon;
class BrowserHooks;

class TFormAutorun : public wxFrame {
 public:
  using ShowMessageFn = std::function<void(const wxString& text, const wxString& caption)>;

  // Reads "autorun.inf" of rootDir and sets the window up by it (FormCreate);
  // the window is not shown yet.
  TFormAutorun(std::string rootDir, MacroLinks& macros, const DesktopOpener& desktop,
               ShowMessageFn showMessage);
  ~TFormAutorun() override;

  // Shows the window and then runs FormShow.
  bool Show(bool show = true) override;

  // Set when a "bridge" entry was carried out: the program is to end.
  bool BridgeLaunched() const { return bridgeLaunched_; }

  // A second copy asked for this one: restore it if minimised, bring it up.
  void RestoreAndRaise();

  wxWebView* Browser() const { return DP; }
  AutorunTrayIcon* TrayIcon() const { return Tray.get(); }
  bool ErrorPagePending() const { return Timer1.IsRunning(); }

  void TrayClick();
  void Minimize1Click();
  void Show1Click();
  void Close1Click();

 private:
  struct TrayDeleter {
    void operator()(AutorunTrayIcon* tray) const;
  };

  void FormCreate();
  void LoadSettings();
  void CreateWindow(const WindowSetup& setup);
  void ApplyWindowSetup(const WindowSetup& setup);
  void FormShow();

  // The browser's events and the error page (form_autorun_page.cpp).
  void CreateBrowser();
  void LoadPage(const std::string& path);
  void DPPageMessage(const std::string& kind, const std::string& written, const std::string& url);
  void DPNewWindow(const std::string& url, bool userGesture);
  void DPNavigateError(const std::string& url, bool cancelled);
  void DPNavigated(wxWebViewEvent& event);
  void Timer1Timer(wxTimerEvent& event);
  void ShowErrorPageSoon();
  void CarryOut(PageAction action, const std::string& url);

  const std::string rootDir_;
  const DesktopOpener& desktop_;
  PageLinks links_;
  const ShowMessageFn showMessage_;

  wxPanel* Panel1 = nullptr;
  wxWebView* DP = nullptr;
  std::unique_ptr<BrowserHooks> hooks_;
  wxTimer Timer1;
  std::unique_ptr<AutorunTrayIcon, TrayDeleter> Tray;
  bool FHiddenStart = false;
  bool bridgeLaunched_ = false;
};

}  // namespace autorun
