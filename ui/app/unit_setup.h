// "Unit setup": the unit system of every height and weight shown.
#pragma once

#include <array>

#include <wx/dialog.h>

class wxRadioButton;

class CDlgUnitSetup : public wxDialog {
 public:
  // Loads template 151 and selects the stored unit; false when it cannot be loaded.
  bool Create(wxWindow* parent = nullptr);

  // The selected radio button: 0 "The Britain System" (inch and pound),
  // 1 "The Metric System" (centimetre and kilogram), -1 neither.
  int m_nUnit = 0;
  std::array<wxRadioButton*, 2> radios_{};  // 1039 and 1040

  void ToControls();
  void FromControls();
  void OnOkButton();

  bool TransferDataToWindow() override {
    ToControls();
    return true;
  }

 private:
  // GTK keeps one button of a group on: this hidden one of the group holds
  // the choice when neither visible button is selected.
  wxRadioButton* neither_ = nullptr;
};
