// A message box with the information icon and an OK button. GTK's own
// message dialogs no longer show an icon, so the box is wx's generic one.
#pragma once

#include <wx/string.h>

namespace autorun {

void ShowInformationBox(const wxString& text, const wxString& caption);

}  // namespace autorun
