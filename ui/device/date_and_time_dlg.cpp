#include "ui/device/date_and_time_dlg.h"

#include <ctime>

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>
#include <wx/xrc/xmlres.h>

#include "platform/messages.h"
#include "res/ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

namespace {

int Number(const wxString& text) { return device::TimeFieldValue(text.utf8_string()); }

// The text field of GTK's (generic) picker: a combo control among its children.
wxTextCtrl* PickerText(wxDatePickerCtrl* picker) {
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo->GetTextCtrl();
  return nullptr;
}

// The format the picker writes and reads its dates in: the locale's short
// date with the century, which the template asks for.
wxString PickerFormat() {
  wxString format = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
  format.Replace("%y", "%Y");
  return format;
}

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
  dateText_ = PickerText(m_dateCtrl);
  if (dateText_) {
    // Left with a date it cannot take, the picker puts its last date back
    // unasked, and OK would then send a date nobody chose. The field keeps
    // what was typed instead, for OK to refuse. Bound after the picker's own
    // handler, so this one runs first.
    dateText_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      if (ShownDate()) event.Skip();
    });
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
  // ChangeValue raises no text event, so filling the fields does not run the checks in OnChange.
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
  // Reached only by a value outside the three enumerators.
  return m_editHour;
}

// A message ID of 0 means no message. Message and reset are independent, and the message comes
// first, while the field still shows the rejected text.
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

std::optional<wxDateTime> CDateAndTimeDlg::ShownDate() const {
  // The picker takes a typed date only once it is whole and within its
  // range; until then its value is the date before, not the one shown.
  wxDateTime date = m_dateCtrl->GetValue();
  if (dateText_) {
    const wxString text = dateText_->GetValue();
    wxString::const_iterator end;
    if (!date.ParseFormat(text, PickerFormat(), &end) || end != text.end()) return std::nullopt;
  }
  if (!date.IsValid() ||
      !device::ClockHoldsDate(date.GetYear(), static_cast<int>(date.GetMonth()) + 1, date.GetDay()))
    return std::nullopt;
  return date;
}

void CDateAndTimeDlg::OnOkButton() {
  const std::optional<wxDateTime> shown = ShownDate();
  if (!shown) {
    platform::MessageBoxId(res::str::kIllegalValue);
    m_dateCtrl->SetFocus();
    if (dateText_) {
      dateText_->SetFocus();
      dateText_->SelectAll();
    }
    return;
  }
  const wxDateTime& date = *shown;
  m_strYear = wxString::Format("%d", date.GetYear());
  m_strMonth = wxString::Format("%d", static_cast<int>(date.GetMonth()) + 1);
  m_strDay = wxString::Format("%d", date.GetDay());
  m_strHour = m_editHour->GetValue();
  m_strMinute = m_editMinute->GetValue();
  m_strSecond = m_editSecond->GetValue();
  EndModal(wxID_OK);
}

device::DateTimeFields CDateAndTimeDlg::Fields() const {
  // The order is year, month, day, hour, minute, second. Before OK the date strings are still
  // empty.
  return {Number(m_strYear), Number(m_strMonth),  Number(m_strDay),
          Number(m_strHour), Number(m_strMinute), Number(m_strSecond)};
}
