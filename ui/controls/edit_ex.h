// The edit control of the program's own dialogs: it takes no paste from the
// keyboard (Ctrl+V) and no mouse button that would paste or open a menu.
#pragma once

#include <wx/textctrl.h>

class CEditEx : public wxTextCtrl {
 public:
  CEditEx() { BindHandlers(); }
  CEditEx(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
          long style = 0)
      : wxTextCtrl(parent, id, value, pos, size, style) {
    BindHandlers();
  }

  // True for a key press the control swallows: V with Ctrl held.
  static bool PreTranslateMessage(int keyCode, bool ctrlDown) {
    return ctrlDown && (keyCode == 'V' || keyCode == 'v');
  }

 private:
  void BindHandlers();
  void OnKeyDown(wxKeyEvent& event);
  // Right button (context menu) and, on X11, middle button (primary-selection
  // paste) presses are taken and dropped.
  void OnSwallowedButton(wxMouseEvent&) {}
  void OnContextMenu(wxContextMenuEvent&) {}

  wxDECLARE_DYNAMIC_CLASS(CEditEx);
};
