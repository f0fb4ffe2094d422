/*
 * Edits a page step by typing or by arrows, with m_nStep as the value and the field as its text:
 * handlers read the field with FromControls and write it back with ToControls. The caller sets
 * m_nStep and m_nMaxStep before showing the dialog, as wxWidgets calls TransferDataToWindow when
 * it opens. OK closes it only if the text reads as a number.
 */
#include "ui/controls/set_roll_step.h"

#include <wx/xrc/xmlres.h>

#include "platform/dialog_numbers.h"
#include "res/ids.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

unsigned SpinRollStep(unsigned step, int maxStep, bool upArrow) {
  // With a largest step of 10, up from 10 gives 11 and is cut to 10, and down from 1 gives 0 and
  // is raised to 1. Down from 0 wraps to the largest unsigned number and so lands on 10. A largest
  // step of 0 still gives 1.
  step = upArrow ? step + 1 : step - 1;
  if (!(step < static_cast<unsigned>(maxStep))) step = static_cast<unsigned>(maxStep);
  if (step == 0) step = 1;
  return step;
}

CSetRollStep::CSetRollStep() = default;

bool CSetRollStep::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kSetRollStep)) return false;
  m_editStep = XRCCTRL(*this, app::ControlName(res::ctl::kRollStepEdit), CEditEx);
  auto* spin = FindWindow(app::ControlName(res::ctl::kRollStepSpin));
  if (!m_editStep || !spin) return false;
  app::BindSpinArrows(spin, [this](bool upArrow) { OnSpin(upArrow); });
  m_editStep->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChange(); });
  app::BindFieldLeave(m_editStep, [this] { OnLeave(); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  return true;
}

void CSetRollStep::ToControls() {
  // ChangeValue: putting the member back is no edit of the user's.
  if (m_editStep) m_editStep->ChangeValue(wxString::Format("%u", m_nStep));
}

bool CSetRollStep::FromControls() {
  return platform::ExchangeUnsignedField(m_editStep->GetValue().utf8_string(), m_nStep);
}

void CSetRollStep::OnSpin(bool upArrow) {
  // Takes in what was typed first, so the arrow counts from the number on display.
  FromControls();
  m_nStep = SpinRollStep(m_nStep, m_nMaxStep, upArrow);
  ToControls();
}

// Runs on each edit, so a text that reads as 0 or less becomes 1 at once. ToControls sends no text
// event, so this does not call itself again.
void CSetRollStep::OnChange() {
  if (platform::ReadSignedField(m_editStep->GetValue().utf8_string()) < 1) {
    m_nStep = 1;
    ToControls();
  }
}

void CSetRollStep::OnLeave() {
  FromControls();
  if (m_editStep->GetValue().empty() || m_nStep == 0) {
    m_nStep = 1;
    ToControls();
  }
}

void CSetRollStep::OnOK() {
  if (!FromControls()) return;
  EndModal(wxID_OK);
}
