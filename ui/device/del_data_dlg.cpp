/*
 * Keeps two combo boxes and a device::DeleteChoice in step: each selection is passed to choice_,
 * and the type combo is then set from choice_.TypeItem(). UserId and DataType read choice_, not
 * the controls. The combo pointers are null until Create looks them up, so no handler may be
 * called before it.
 */
#include "ui/device/del_data_dlg.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

#include "recordings/model.h"
#include "res/ids.h"
#include "ui/controls/resources.h"

CDelDataDlg::CDelDataDlg() = default;

bool CDelDataDlg::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kDeleteData)) return false;
  m_comboId = XRCCTRL(*this, app::ControlName(res::ctl::kDeleteIdCombo), wxComboBox);
  m_comboType = XRCCTRL(*this, app::ControlName(res::ctl::kDeleteTypeCombo), wxComboBox);
  if (!m_comboId || !m_comboType) return false;
  m_comboId->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelChangeId(); });
  m_comboType->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelChangeType(); });
  // GTK measures the combos' items truly only once they are on the screen.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    if (event.IsShown()) FitCombos();
    event.Skip();
  });
  OnInitDialog();
  return true;
}

void CDelDataDlg::OnInitDialog() {
  for (const std::string& item : device::DeleteChoice::IdItems())
    m_comboId->Append(wxString::FromUTF8(item));
  // SetSelection sends no wxEVT_COMBOBOX, so choice_ is not told of entry 0; its initial state has
  // to agree with the first entries.
  m_comboId->SetSelection(0);
  for (const std::string& item : device::DeleteChoice::TypeItems())
    m_comboType->Append(wxString::FromUTF8(item));
  m_comboType->SetSelection(0);
  m_comboId->Enable(device::DeleteChoice::IdChoiceEnabled(recordings::g_deviceModel));
  FitCombos();
}

void CDelDataDlg::FitCombos() {
  // The template's width leaves GTK's combo, with its larger arrow, too
  // little room for "SpO2&Pr". Both grow alike, so that they stay aligned,
  // and the dialog with them.
  int width = 0;
  for (wxComboBox* combo : {m_comboType, m_comboId}) {
    // Drops the cached best size, which may have been measured before the combo was on screen.
    combo->InvalidateBestSize();
    // Counting the present width means a combo never shrinks: widths of 60 with best sizes 75 and
    // 50 give 75 for both.
    width = std::max({width, combo->GetSize().x, combo->GetBestSize().x});
  }
  int right = 0;
  for (wxComboBox* combo : {m_comboType, m_comboId}) {
    combo->SetSize(wxSize(width, combo->GetSize().y));
    right = std::max(right, combo->GetPosition().x + width);
  }
  const int margin = ConvertDialogToPixels(wxSize(7, 0)).x;
  const wxSize client = GetClientSize();
  // The dialog only grows: right 150 and margin 10 widen a client width of 140 to 160, but leave
  // 200 alone.
  if (client.x < right + margin) SetClientSize(right + margin, client.y);
}

void CDelDataDlg::OnSelChangeId() {
  const int item = m_comboId->GetSelection();
  if (item == wxNOT_FOUND) return;
  choice_.OnSelChangeId(m_comboId->GetString(static_cast<unsigned>(item)).utf8_string());
  // A new ID can change the type choice_ holds, so the combo is set again.
  m_comboType->SetSelection(choice_.TypeItem());
}

void CDelDataDlg::OnSelChangeType() {
  const int item = m_comboType->GetSelection();
  if (item != wxNOT_FOUND) choice_.OnSelChangeType(item);
  m_comboType->SetSelection(choice_.TypeItem());
}
