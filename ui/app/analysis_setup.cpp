#include "ui/app/analysis_setup.h"

#include <utility>

#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

#include "platform/dialog_numbers.h"
#include "platform/messages.h"
#include "res/ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

using app::kAnalysisRowCount;
using app::kAnalysisRows;

namespace {

constexpr std::array<unsigned CAnalysisSetup::*, kAnalysisRowCount> kValueMembers{
    &CAnalysisSetup::m_nSaturationsHigh,
    &CAnalysisSetup::m_nSaturationsLow,
    &CAnalysisSetup::m_nPrHigh,
    &CAnalysisSetup::m_nPrLow,
    &CAnalysisSetup::m_nDesaturationsEvent,
    &CAnalysisSetup::m_nPulseEvent};

}  // namespace

CAnalysisSetup::CAnalysisSetup() {
  for (int row = 0; row < kAnalysisRowCount; ++row)
    Value(row) = static_cast<unsigned>(kAnalysisRows[row].defaultValue);
}

unsigned& CAnalysisSetup::Value(int row) { return this->*kValueMembers[row]; }

unsigned CAnalysisSetup::Value(int row) const { return this->*kValueMembers[row]; }

app::AnalysisValues CAnalysisSetup::Values() const {
  app::AnalysisValues values{};
  for (int row = 0; row < kAnalysisRowCount; ++row) values[row] = Value(row);
  return values;
}

bool CAnalysisSetup::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kAnalysisSetup)) return false;
  for (int row = 0; row < kAnalysisRowCount; ++row) {
    auto* edit = dynamic_cast<CEditEx*>(FindWindow(app::ControlName(kAnalysisRows[row].editId)));
    auto* spin = FindWindow(app::ControlName(kAnalysisRows[row].spinId));
    if (!edit || !spin) return false;
    edits_[row] = edit;
    edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));  // a digits-only field
    edit->Bind(wxEVT_TEXT, [this, row](wxCommandEvent&) { OnChange(row); });
    edit->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
      leaveRestored_ = false;
      event.Skip();
    });
    app::BindFieldLeave(edit, [this, row] { OnLeave(row); });
    app::BindSpinArrows(spin, [this, row](bool upArrow) { OnSpin(row, upArrow); });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); }, wxID_OK);
  for (int row = 0; row < kAnalysisRowCount; ++row) Value(row) = app::StoredAnalysisValue(row);
  ToControls();
  return true;
}

void CAnalysisSetup::ToControls() {
  // ChangeValue: putting the values back is no edit of the user's.
  for (int row = 0; row < kAnalysisRowCount; ++row)
    if (edits_[row]) edits_[row]->ChangeValue(wxString::Format("%u", Value(row)));
}

bool CAnalysisSetup::FromControls() {
  for (int row = 0; row < kAnalysisRowCount; ++row)
    if (!platform::ExchangeUnsignedField(edits_[row]->GetValue().utf8_string(), Value(row)))
      return false;
  return true;
}

// Only this row returns to its stored value, but ToControls rewrites every field, so text not yet
// read into the members is lost.
void CAnalysisSetup::RestoreStored(int row) {
  platform::MessageBoxId(kAnalysisRows[row].rangeMessage);
  Value(row) = app::StoredAnalysisValue(row);
  ToControls();
}

// The fields are read first so that the step starts from what the user typed and ToControls does
// not wipe out edits in other rows.
void CAnalysisSetup::OnSpin(int row, bool upArrow) {
  FromControls();
  Value(row) = app::SpinAnalysisValue(row, Value(row), upArrow);
  ToControls();
}

void CAnalysisSetup::OnLeave(int row) {
  switch (app::CheckLeftField(row, edits_[row]->GetValue().utf8_string())) {
    case app::LeaveAnswer::Nothing: break;
    case app::LeaveAnswer::Take: FromControls(); break;
    case app::LeaveAnswer::Restore:
      RestoreStored(row);
      leaveRestored_ = true;
      break;
  }
}

void CAnalysisSetup::OnChange(int row) {
  leaveRestored_ = false;
  if (app::ChangedFieldRestores(edits_[row]->GetValue().utf8_string())) RestoreStored(row);
}

void CAnalysisSetup::OnOkButton() {
  // The range check of the field being left comes before OK takes the values.
  app::CheckFocusedField(this);
  if (std::exchange(leaveRestored_, false)) return;
  // A field that is no number keeps the dialog open and writes nothing.
  if (!FromControls()) return;
  for (const app::AnalysisPair& pair : app::kAnalysisPairs) {
    if (app::PairInOrder(Values(), pair)) continue;
    platform::MessageBoxId(pair.message);
    Value(pair.highRow) = app::StoredAnalysisValue(pair.highRow);
    Value(pair.lowRow) = app::StoredAnalysisValue(pair.lowRow);
    ToControls();
  }
  // Settings that cannot be written keep the dialog open with the values as
  // they are, so the user can make the folder writable and press OK again.
  if (!app::WriteAnalysisValues(Values())) return;
  EndModal(wxID_OK);
}
