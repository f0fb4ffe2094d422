#include "autorun/ui/information_box.h"

// The generic box's header leans on what the native one declares.
#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h>

namespace autorun {

void ShowInformationBox(const wxString& text, const wxString& caption) {
  wxGenericMessageDialog box(nullptr, text, caption, wxOK | wxICON_INFORMATION);
  box.ShowModal();
}

}  // namespace autorun
