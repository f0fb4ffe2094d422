// "Edit user information": the current patient record in a dialog. The
// rules live in recordings::PatientForm; this class moves texts between the
// form and the controls.
#pragma once

#include <string>

#include <wx/dialog.h>

#include "recordings/patient_form.h"

class CEditEx;
class wxChoice;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;

namespace app {
class FrameState;
}

class CPatientInfo : public wxDialog {
 public:
  // Delete Info stores into `patientFile` and repaints `frame`'s last view.
  CPatientInfo(app::FrameState& frame, std::string patientFile);
  // Loads template 132; false when it cannot be loaded.
  bool Create(wxWindow* parent);

  recordings::PatientForm form_;  // set by the caller before the dialog shows

  wxChoice* comboGender_ = nullptr;
  wxTextCtrl* editId_ = nullptr;
  CEditEx* editAge_ = nullptr;
  CEditEx* editHeight_ = nullptr;
  CEditEx* editWeight_ = nullptr;
  CEditEx* editName_ = nullptr;

  // The data exchange both ways; FromControls shows the framework's message
  // and returns false for a number field that holds no number.
  void ToControls();
  bool FromControls();

  // Handlers, public so tests can send what a user's action sends.
  void OnInitDialog();
  void OnFieldLeave(recordings::PatientField field);
  void OnOK();
  void OnDeleteInfo();
  // A key press anywhere in the dialog; true when it was taken (Enter saves).
  bool OnKey(int keyCode);

  CEditEx* FieldControl(recordings::PatientField field) const;

 private:
  void BindFieldLeave(recordings::PatientField field);
  void OnCharHook(wxKeyEvent& event);
  wxStaticText* HeightUnitLabel() const;
  wxStaticText* WeightUnitLabel() const;

  app::FrameState& frame_;
  std::string patientFile_;
  // Set when leaving a field put a value back or cut the name, with its
  // message; Save Info then stops once, so the user sees the corrected field
  // before anything is stored. A new edit or a field taking the focus clears it.
  bool leaveCorrected_ = false;
};
