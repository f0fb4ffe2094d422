#include "ui/device/date_and_time_dlg.h"

#include <ctime>

#include <wx/datectrl.h>
#include <wx/xrc/xmlres.h>

#include "platform/messages.h"
#include "res/ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

namespace {

int Number(const wxString& text) { return device::TimeFieldValue(text.utf8_string()); }

}  // namespace

CDateAndTimeDlg::CDateAndTimeDlg() = default;

bool CDateAndTimeDlg::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kDateAndTime)) return false;
  m_editHour = XRCCTRL(*this, app::ControlName(res::ctl::kHourEdit), CEditEx);
  m_editMinute = XRCCTRL(*this, app::ControlName(res::ctl::kMinuteEdit), CEditEx);
  m_editSecond = XRCCTRL(*this, app::ControlName(res::ctl::kSecondEdit), CEditEx);
  m_dateCtrl = XRCCTRL(*this, app::ControlName(res::ctl::kDatePicker), wxDatePickerCtrl);
  if (!m_editHour || !m_editMinute || !m_editSecond || !m_dateCtrl) return false;
  for (const auto field :
       {device::TimeField::Hour, device::TimeField::Minute, device::TimeField::Second}) {
    Edit(field)->Bind(wxEVT_TEXT, [this, field](wxCommandEvent&) { OnChange(field); });
    app::BindFieldLeave(Edit(field), [this, field] { OnKillFocus(field); });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); }, wxID_OK);
  OnInitDialog();
  return true;
}

void CDateAndTimeDlg::OnInitDialog() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  m_strHour = wxString::Format("%d", local.tm_hour);
  m_strMinute = wxString::Format("%d", local.tm_min);
  m_strSecond = wxString::Format("%d", local.tm_sec);
  m_editHour->ChangeValue(m_strHour);
  m_editMinute->ChangeValue(m_strMinute);
  m_editSecond->ChangeValue(m_strSecond);
  // The device's clock word carries the years 2000 to 2063 only.
  m_dateCtrl->SetRange(wxDateTime(1, wxDateTime::Jan, 2000), wxDateTime(31, wxDateTime::Dec, 2063));
}

CEditEx* CDateAndTimeDlg::Edit(device::TimeField field) const {
  switch (field) {
    case device::TimeField::Hour: return m_editHour;
    case device::TimeField::Minute: return m_editMinute;
    case device::TimeField::Second: return m_editSecond;
  }
  return m_editHour;
}

void CDateAndTimeDlg::Correct(CEditEx* edit, const device::FieldCorrection& correction) {
  if (correction.messageId != 0) platform::MessageBoxId(correction.messageId);
  // SetValue raises a further change, which passes.
  if (correction.reset) edit->SetValue(device::kResetText);
}

void CDateAndTimeDlg::OnChange(device::TimeField field) {
  CEditEx* edit = Edit(field);
  Correct(edit, device::CheckTimeFieldChange(edit->GetValue().utf8_string(), field));
}

void CDateAndTimeDlg::OnKillFocus(device::TimeField field) {
  CEditEx* edit = Edit(field);
  Correct(edit, device::CheckTimeFieldLeft(edit->GetValue().utf8_string()));
}

void CDateAndTimeDlg::OnOkButton() {
  const wxDateTime date = m_dateCtrl->GetValue();
  m_strYear = wxString::Format("%d", date.GetYear());
  m_strMonth = wxString::Format("%d", static_cast<int>(date.GetMonth()) + 1);
  m_strDay = wxString::Format("%d", date.GetDay());
  m_strHour = m_editHour->GetValue();
  m_strMinute = m_editMinute->GetValue();
  m_strSecond = m_editSecond->GetValue();
  EndModal(wxID_OK);
}

device::DateTimeFields CDateAndTimeDlg::Fields() const {
  return {Number(m_strYear), Number(m_strMonth),  Number(m_strDay),
          Number(m_strHour), Number(m_strMinute), Number(m_strSecond)};
}
