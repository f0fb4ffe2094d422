// "Analysis setup": the six limits the analysis and the report read.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "shell/analysis_setup_rules.h"

class CEditEx;

class CAnalysisSetup : public wxDialog {
 public:
  CAnalysisSetup();  // the six values at their defaults
  // Loads template 149 and shows the stored values; false when it cannot be loaded.
  bool Create(wxWindow* parent = nullptr);

  unsigned m_nSaturationsHigh;
  unsigned m_nSaturationsLow;
  unsigned m_nPrHigh;
  unsigned m_nPrLow;
  unsigned m_nDesaturationsEvent;
  unsigned m_nPulseEvent;
  std::array<CEditEx*, app::kAnalysisRowCount> edits_{};  // edits 1016 to 1021, row order

  // The value of row `row` (0 to 5, in the order of the members above).
  unsigned& Value(int row);
  unsigned Value(int row) const;
  app::AnalysisValues Values() const;

  // The data exchange over all six rows. FromControls stops at the first
  // field that is no unsigned number, with "Enter a positive integer.".
  void ToControls();
  bool FromControls();

  // Handlers, public so tests can send what a user's action sends.
  void OnSpin(int row, bool upArrow);
  void OnLeave(int row);
  void OnChange(int row);
  void OnOkButton();

  bool TransferDataToWindow() override {
    ToControls();
    return true;
  }

 private:
  // The row's range message, then its stored value in the field.
  void RestoreStored(int row);

  // Set when leaving a field put its stored value back; OK then stops once,
  // so the user sees the value that came back before anything is written.
  // A new edit or a field taking the focus clears it.
  bool leaveRestored_ = false;
};
