// The main program's multiple-document frame: menus, tool bar, status bar
// with the page indicator, the background, and the display state.
#pragma once

#include <memory>

#include <wx/docmdi.h>

#include "shell/frame_commands.h"
#include "shell/frame_file_commands.h"
#include "shell/frame_state.h"
#include "shell/menu_rules.h"
#include "ui/app/file_dialogs.h"
#include "ui/app/mdi_client.h"

class CProgress;
class wxToolBar;
class wxStatusBar;

namespace device {
class ArrivalMonitor;
}

class CMainFrame : public wxDocMDIParentFrame, public app::FrameState {
 public:
  CMainFrame(wxDocManager* manager, std::unique_ptr<app::FrameDialogs> dialogs);
  ~CMainFrame() override;

  // Splash for `splashMs`, tool bar, status bar, menus, accelerators and the
  // background; false when a bar cannot be made.
  bool OnCreate(int splashMs);

  // Applies the menu rules to every item of `menu`.
  void OnInitMenuPopup(wxMenu* menu);
  void OnPageInfo(int page, int pageCount);
  bool OnDeviceChange(unsigned event) { return commands_.OnDeviceChange(event); }

  app::MenuContext MenuState() const;
  bool ViewOpen() const;
  app::FrameCommands& Commands() { return commands_; }
  app::FrameFileCommands& FileCommands() { return fileCommands_; }

  // app::FrameState
  void CloseAllDocuments() override;
  void OpenFromTemplate(bool lastTemplate) override;
  void PostPageInfo(int page, int pageCount) override;
  void ShowMaximized() override;
  void RepaintLastView() override;

  wxStatusBar* m_wndStatusBar = nullptr;
  wxToolBar* m_wndToolBar = nullptr;
  CMdiClient* m_wndMdiClient = nullptr;  // a child window: the frame destroys it
  CProgress* m_pProgress = nullptr;      // the spreadsheet export's box while it runs

 private:
  void ShowSplash(int splashMs);
  bool CreateToolBar128();
  bool CreateStatusBar5();
  void BindCommands();
  void UpdateBackground();
  void LayoutBackground();
  void FocusBackground();
  void UpdateTabStrip();
  // The display mode's name as the Mode menu gives it; empty in mode 0.
  wxString ModeName() const;
  void UpdateLockIndicators();
  // The caption names the active window's document after the program's
  // name, as "Pulvane-KR-KRZ - night.dat"; an untitled one adds nothing.
  void UpdateCaption();

  wxDocManager* docManager_;
  std::unique_ptr<app::FrameDialogs> dialogs_;
  app::FrameCommands commands_;
  app::WxFileDialogs fileDialogs_;
  app::FrameFileCommands fileCommands_;
  std::unique_ptr<device::ArrivalMonitor> deviceMonitor_;
};
