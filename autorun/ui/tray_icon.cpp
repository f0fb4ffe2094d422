#include "autorun/ui/tray_icon.h"

#include <wx/icon.h>
#include <wx/menu.h>

#include "autorun/ui/form_autorun.h"
#include "autorun/ui/tray_icon_image.h"

namespace autorun {

AutorunTrayIcon::AutorunTrayIcon(TFormAutorun& form) : form_(form) {
  Bind(wxEVT_TASKBAR_LEFT_DOWN, [this](wxTaskBarIconEvent&) { form_.TrayClick(); });
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { form_.Minimize1Click(); }, ID_Minimize1);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { form_.Show1Click(); }, ID_Show1);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { form_.Close1Click(); }, ID_Close1);
}

bool AutorunTrayIcon::ShowWithHint(const wxString& hint) {
  return SetIcon(wxIcon(kTrayIconXpm), hint);
}

// Each entry's ID must be one bound in the constructor, or choosing it does nothing. wx deletes
// the returned menu after use.
wxMenu* AutorunTrayIcon::CreatePopupMenu() {
  auto* menu = new wxMenu;
  menu->Append(ID_Minimize1, "Minimize");
  menu->Append(ID_Show1, "Show");
  menu->AppendSeparator();
  menu->Append(ID_Close1, "Close");
  return menu;
}

}  // namespace autorun
