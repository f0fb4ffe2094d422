// The start menu's notification-area icon with its menu PopupTray:
// "Minimize", "Show", a separator, "Close".
#pragma once

#include <wx/defs.h>
#include <wx/taskbar.h>

namespace autorun {

class TFormAutorun;

enum TrayMenuId {
  ID_Minimize1 = wxID_HIGHEST + 1,
  ID_Show1,
  ID_Close1,
};

class AutorunTrayIcon : public wxTaskBarIcon {
 public:
  explicit AutorunTrayIcon(TFormAutorun& form);

  // Shows the icon with hint as its tool tip.
  bool ShowWithHint(const wxString& hint);

  // The menu PopupTray, made anew each time the icon is right-clicked.
  wxMenu* CreatePopupMenu() override;

 private:
  TFormAutorun& form_;
};

}  // namespace autorun
