#include "ui/controls/message_box.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

// The generic box's header leans on what the native one declares.
#include <wx/generic/msgdlgg.h>

namespace app {

wxWindow* MessageBoxOwner() {
  // A message shown while a dialog runs modally belongs to that dialog, the
  // only window the user can reach. Left to choose, the toolkit takes the
  // main window, and without a window manager showing the box then raises
  // the main window over the dialog, which stays hidden behind it.
  for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetLast(); node;
       node = node->GetPrevious()) {
    auto* dialog = wxDynamicCast(node->GetData(), wxDialog);
    if (dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
  }
  return nullptr;
}

int WxMessageSink::Show(const platform::MessageRequest& request) {
  long style = 0;
  switch (request.buttons) {
    case platform::MsgButtons::Ok: style |= wxOK; break;
    case platform::MsgButtons::OkCancel: style |= wxOK | wxCANCEL; break;
    case platform::MsgButtons::YesNo: style |= wxYES_NO; break;
  }
  switch (request.icon) {
    case platform::MsgIcon::Exclamation: style |= wxICON_EXCLAMATION; break;
    case platform::MsgIcon::Information: style |= wxICON_INFORMATION; break;
    case platform::MsgIcon::Question: style |= wxICON_QUESTION; break;
    case platform::MsgIcon::Error: style |= wxICON_ERROR; break;
  }
  // The toolkit's own box on GTK 3 draws no icon for any kind of message;
  // the generic one draws the icon of its kind beside the text.
  wxGenericMessageDialog box(MessageBoxOwner(), wxString::FromUTF8(request.text),
                             wxString::FromUTF8(request.caption), style);
  switch (box.ShowModal()) {
    case wxID_CANCEL: return platform::IDCANCEL;
    case wxID_YES: return platform::IDYES;
    case wxID_NO: return platform::IDNO;
    default: return platform::IDOK;
  }
}

}  // namespace app
