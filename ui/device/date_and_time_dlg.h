// "Set Date And Time" (dialog 212): the date and time the device clock is set to.
#pragma once

#include <optional>

#include <wx/dialog.h>

#include "device/device_commands.h"
#include "device/device_commands_fields.h"

class CEditEx;
class wxDatePickerCtrl;
class wxDateTime;
class wxTextCtrl;

class CDateAndTimeDlg : public wxDialog {
 public:
  CDateAndTimeDlg();
  // Loads template 212 and fills the time fields with the local time; false
  // when the template cannot be loaded.
  bool Create(wxWindow* parent);

  // The chosen date and time, after OK.
  device::DateTimeFields Fields() const;

  wxString m_strYear, m_strMonth, m_strDay;      // filled by OK
  wxString m_strHour, m_strMinute, m_strSecond;  // the edits' texts
  CEditEx* m_editHour = nullptr;
  CEditEx* m_editMinute = nullptr;
  CEditEx* m_editSecond = nullptr;
  wxDatePickerCtrl* m_dateCtrl = nullptr;

  // Handlers, public so tests can send what a user's action sends.
  void OnChange(device::TimeField field);
  void OnKillFocus(device::TimeField field);
  // A date the clock cannot hold is refused with message 117: nothing is
  // taken, the dialog stays open and the date field gets the focus.
  void OnOkButton();

 private:
  void OnInitDialog();
  CEditEx* Edit(device::TimeField field) const;
  void Correct(CEditEx* edit, const device::FieldCorrection& correction);
  // The date the date field shows, when the clock can hold it.
  std::optional<wxDateTime> ShownDate() const;

  wxTextCtrl* dateText_ = nullptr;  // the picker's text field, where a date is typed
};
