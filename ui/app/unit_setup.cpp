/*
 * Carries one setting from the store to a radio group and back: Create reads it into m_nUnit,
 * ToControls shows it, and OK collects and writes it before the dialog ends.
 */
#include "ui/app/unit_setup.h"

#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "recordings/settings.h"
#include "res/ids.h"
#include "ui/controls/resources.h"

bool CDlgUnitSetup::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kUnitSetup)) return false;
  radios_ = {XRCCTRL(*this, app::ControlName(res::ctl::kUnitImperial), wxRadioButton),
             XRCCTRL(*this, app::ControlName(res::ctl::kUnitMetric), wxRadioButton)};
  if (!radios_[0] || !radios_[1]) return false;
  // Created after the metric button, so it joins that button's group.
  neither_ = new wxRadioButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(0, 0));
  neither_->Hide();
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOkButton(); }, wxID_OK);
  m_nUnit = recordings::settings::Read(recordings::settings::kUnitSetup);
  ToControls();
  return true;
}

void CDlgUnitSetup::ToControls() {
  // The range check also guards the array index, since the stored number may be something else
  // than 0 or 1.
  if (m_nUnit == 0 || m_nUnit == 1)
    radios_[m_nUnit]->SetValue(true);
  else
    neither_->SetValue(true);
}

void CDlgUnitSetup::FromControls() {
  // Stays -1 when the hidden button holds the choice, and OnOkButton then writes -1 as the
  // setting.
  m_nUnit = -1;
  for (int i = 0; i < 2; ++i)
    if (radios_[i]->GetValue()) m_nUnit = i;
}

void CDlgUnitSetup::OnOkButton() {
  FromControls();
  // Settings that cannot be written keep the dialog open with the choice made.
  if (!recordings::settings::Write(recordings::settings::kUnitSetup, m_nUnit)) {
    recordings::settings::ShowNotSaved();
    return;
  }
  EndModal(wxID_OK);
}
