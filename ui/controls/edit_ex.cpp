/*
 * Filters input to a text control: bound handlers consume the paste key and the right and middle
 * buttons, while other keys reach the native control.
 */
#include "ui/controls/edit_ex.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditEx, wxTextCtrl);

void CEditEx::BindHandlers() {
  Bind(wxEVT_KEY_DOWN, &CEditEx::OnKeyDown, this);
  Bind(wxEVT_RIGHT_DOWN, &CEditEx::OnSwallowedButton, this);
  Bind(wxEVT_RIGHT_UP, &CEditEx::OnSwallowedButton, this);
  Bind(wxEVT_MIDDLE_DOWN, &CEditEx::OnSwallowedButton, this);
  Bind(wxEVT_MIDDLE_UP, &CEditEx::OnSwallowedButton, this);
  Bind(wxEVT_CONTEXT_MENU, &CEditEx::OnContextMenu, this);
}

void CEditEx::OnKeyDown(wxKeyEvent& event) {
  // Returning without Skip ends the key's handling here, so no paste follows.
  if (PreTranslateMessage(event.GetKeyCode(), event.RawControlDown() || event.ControlDown()))
    return;
  event.Skip();
}
