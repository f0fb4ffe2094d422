#include "ui/app/modify_title.h"

#include <utility>

#include <wx/xrc/xmlres.h>

#include "platform/messages.h"
#include "recordings/typed_text.h"
#include "res/ids.h"
#include "shell/title_rule.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

bool CModifyTitle::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kModifyTitle)) return false;
  m_editTitle = XRCCTRL(*this, app::ControlName(res::ctl::kTitleEdit), CEditEx);
  if (!m_editTitle) return false;
  app::BindFieldLeave(m_editTitle, [this] { OnKillFocusTitle(); });
  m_editTitle->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    titleCut_ = false;
    event.Skip();
  });
  m_editTitle->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    titleCut_ = false;
    event.Skip();
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  return true;
}

bool CModifyTitle::TransferDataToWindow() {
  ToControls();
  // The dialog opens on the title selected, so typing replaces it.
  m_editTitle->SetFocus();
  m_editTitle->SelectAll();
  return true;
}

// ChangeValue sends no wxEVT_TEXT, so writing the cut title does not clear m_titleCut through the
// text handler.
void CModifyTitle::ToControls() { m_editTitle->ChangeValue(wxString::FromUTF8(m_strTitle)); }

void CModifyTitle::FromControls() { m_strTitle = m_editTitle->GetValue().utf8_string(); }

void CModifyTitle::OnKillFocusTitle() {
  const auto cut = app::CutLongTitle(m_editTitle->GetValue().utf8_string());
  if (!cut) return;
  platform::MessageBoxId(res::str::kTitleTooLong);
  titleCut_ = true;
  m_strTitle = *cut;
  ToControls();
  m_editTitle->ShowPosition(m_editTitle->GetLastPosition());
  m_editTitle->SelectAll();
  // The field takes the focus back once the focus change under way is over.
  CallAfter([this] { m_editTitle->SetFocus(); });
}

void CModifyTitle::OnOK() {
  // The length limit is applied on leaving the field, and OK leaves it first.
  app::CheckFocusedField(this);
  if (std::exchange(titleCut_, false)) return;
  if (!recordings::AcceptTypedText(m_editTitle->GetValue().utf8_string(), "report title")) {
    m_editTitle->SetFocus();
    m_editTitle->SelectAll();
    return;
  }
  FromControls();
  EndModal(wxID_OK);
}
