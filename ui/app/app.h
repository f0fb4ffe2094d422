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

  CMainFrame* MainFrame() const { return m_mainFrame; }

  int m_bCaptureOpen = 0;  // re-entry guard of the capture dialog
  bool m_hResDll = false;  // the resource bundle was loaded

  // How long the splash stands, in milliseconds.
  int m_splashMs = 1000;
  // Shows the capture dialog modally with no parent: RunCaptureDialog once
  // the frame stands; tests put their own in.
  std::function<void()> m_runCaptureDialog;
  void RunCaptureDialog();

 private:
  std::unique_ptr<wxSingleInstanceChecker> m_instance;
  // The spreadsheet server is reachable while this lives (the OLE initialisation).
  std::optional<recordings::AutomationRuntime> m_automation;
  wxDocManager* m_docManager = nullptr;  // the framework deletes it at exit
  CMainFrame* m_mainFrame = nullptr;
};

wxDECLARE_APP(CQV410App);
