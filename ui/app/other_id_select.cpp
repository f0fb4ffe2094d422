/*
 * Lists the IDs as text lines and turns the chosen line back into an ID for OpenOtherId, which
 * gets the frame to act on.
 */
#include "ui/app/other_id_select.h"

#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include "platform/messages.h"
#include "res/ids.h"
#include "shell/other_id_rules.h"
#include "ui/controls/resources.h"

bool COtherIDSelect::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kOtherIdSelect)) return false;
  m_listIds = XRCCTRL(*this, app::ControlName(res::ctl::kOtherIdList), wxListBox);
  if (!m_listIds) return false;
  for (const std::string& line : app::OtherIdLines()) m_listIds->Append(wxString::FromUTF8(line));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  return true;
}

bool COtherIDSelect::TransferDataToWindow() {
  m_listIds->SetSelection(wxNOT_FOUND);
  return true;
}

void COtherIDSelect::OnOK() {
  const int selected = m_listIds->GetSelection();
  // With nothing selected the message appears and the dialog stays open for another try.
  if (selected == wxNOT_FOUND) {
    platform::MessageBoxId(res::str::kSelectPatientId);
    return;
  }
  // The ID is read out of the line's own text, so OtherIdLines and OtherIdFromLine must agree on
  // its form.
  app::OpenOtherId(frame_, app::OtherIdFromLine(m_listIds->GetString(selected).utf8_string()));
  EndModal(wxID_OK);
}
