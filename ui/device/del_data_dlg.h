// "Delete Data" (dialog 211): which user ID and which data the device deletes.
#pragma once

#include <wx/dialog.h>

#include "device/device_commands_fields.h"

class wxComboBox;

class CDelDataDlg : public wxDialog {
 public:
  CDelDataDlg();
  // Loads template 211 and fills both combos; the ID combo is enabled only
  // for the device models that delete one ID. False when the template
  // cannot be loaded.
  bool Create(wxWindow* parent);

  // The command's parameters, after OK.
  int UserId() const { return choice_.UserId(); }
  int DataType() const { return choice_.DataType(); }

  wxComboBox* m_comboType = nullptr;
  wxComboBox* m_comboId = nullptr;

  // Handlers, public so tests can send what a user's action sends.
  void OnSelChangeId();
  void OnSelChangeType();

 private:
  void OnInitDialog();
  // Widens both combos to show their longest item whole.
  void FitCombos();

  device::DeleteChoice choice_;  // m_strId and m_nType
};
