// "Set Step": the page step of the trend and table views.
#pragma once

#include <wx/dialog.h>

class CEditEx;

// The spin button's rule: one up or down, never above the largest step nor
// below 1, compared as unsigned numbers.
unsigned SpinRollStep(unsigned step, int maxStep, bool upArrow);

class CSetRollStep : public wxDialog {
 public:
  CSetRollStep();
  // Loads template 224; false when it cannot be loaded.
  bool Create(wxWindow* parent = nullptr);

  CEditEx* m_editStep = nullptr;
  int m_nMaxStep = 0;    // set by the caller: the view's page count
  unsigned m_nStep = 1;  // set by the caller, read after OK

  // The data exchange both ways; FromControls shows "Enter a positive
  // integer." and returns false for a text that is no unsigned number.
  void ToControls();
  bool FromControls();

  // Handlers, public so tests can send what a user's action sends.
  void OnSpin(bool upArrow);
  void OnChange();
  void OnLeave();
  void OnOK();

  bool TransferDataToWindow() override {
    ToControls();
    return true;
  }
};
