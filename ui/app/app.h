// The application object: single instance, resources, document templates,
// the main frame, the patient file, and the application-level commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <wx/app.h>

#include "recordings/xls/automation_runtime.h"

class wxDocManager;
class wxSingleInstanceChecker;
class CMainFrame;

class CQV410App : public wxApp {
 public:
  CQV410App();
  ~CQV410App() override;

  bool OnInit() override { return InitInstance(); }
  int OnExit() override { return ExitInstance(); }

  bool InitInstance();
  int ExitInstance();

  void OnNewDataCapture();
  void OnAppAbout();

  CMainFrame* MainFrame() const { return mainFrame_; }

  int m_bCaptureOpen = 0;  // re-entry guard of the capture dialog
  bool m_hResDll = false;  // the resource bundle was loaded

  // How long the splash stands, in milliseconds.
  int splashMs_ = 1000;
  // Shows the capture dialog modally with no parent: RunCaptureDialog once
  // the frame stands; tests put their own in.
  std::function<void()> runCaptureDialog_;
  void RunCaptureDialog();

 private:
  std::unique_ptr<wxSingleInstanceChecker> instance_;
  // The spreadsheet server is reachable while this lives (the OLE initialisation).
  std::optional<recordings::AutomationRuntime> automation_;
  wxDocManager* docManager_ = nullptr;  // the framework deletes it at exit
  CMainFrame* mainFrame_ = nullptr;
};

wxDECLARE_APP(CQV410App);
