#include "ui/recordings/patient_info_dialog.h"

#include <utility>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/valtext.h>
#include <wx/xrc/xmlres.h>

#include "recordings/typed_text.h"
#include "res/ids.h"
#include "shell/frame_state.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/field_events.h"
#include "ui/controls/resources.h"

using recordings::PatientField;

CPatientInfo::CPatientInfo(app::FrameState& frame, std::string patientFile)
    : frame_(frame), patientFile_(std::move(patientFile)) {}

wxStaticText* CPatientInfo::HeightUnitLabel() const {
  return XRCCTRL(*this, app::ControlName(res::ctl::kHeightUnit), wxStaticText);
}

wxStaticText* CPatientInfo::WeightUnitLabel() const {
  return XRCCTRL(*this, app::ControlName(res::ctl::kWeightUnit), wxStaticText);
}

bool CPatientInfo::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kPatientInfo)) return false;
  comboGender_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientGender), wxChoice);
  editId_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientId), wxTextCtrl);
  editAge_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientAge), CEditEx);
  editHeight_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientHeight), CEditEx);
  editWeight_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientWeight), CEditEx);
  editName_ = XRCCTRL(*this, app::ControlName(res::ctl::kPatientName), CEditEx);
  if (!comboGender_ || !editId_ || !editAge_ || !editHeight_ || !editWeight_ || !editName_ ||
      !HeightUnitLabel() || !WeightUnitLabel())
    return false;
  // The number fields take digits only, as typed.
  for (CEditEx* field : {editAge_, editHeight_, editWeight_})
    field->SetValidator(wxTextValidator(wxFILTER_DIGITS));
  for (PatientField field :
       {PatientField::Age, PatientField::Name, PatientField::Height, PatientField::Weight})
    BindFieldLeave(field);
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
  Bind(wxEVT_CHAR_HOOK, &CPatientInfo::OnCharHook, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteInfo(); }, XRCID("3"));
  return true;
}

void CPatientInfo::BindFieldLeave(PatientField field) {
  CEditEx* control = FieldControl(field);
  app::BindFieldLeave(control, [this, field] { OnFieldLeave(field); });
  const auto clearCorrected = [this](wxEvent& event) {
    leaveCorrected_ = false;
    event.Skip();
  };
  control->Bind(wxEVT_TEXT, clearCorrected);
  control->Bind(wxEVT_SET_FOCUS, clearCorrected);
}

CEditEx* CPatientInfo::FieldControl(PatientField field) const {
  switch (field) {
    case PatientField::Age: return editAge_;
    case PatientField::Height: return editHeight_;
    case PatientField::Weight: return editWeight_;
    case PatientField::Name: break;
  }
  return editName_;
}

void CPatientInfo::ToControls() {
  const recordings::PatientFieldTexts texts = form_.ToTexts();
  const bool listed =
      texts.gender >= 0 && texts.gender < static_cast<int>(comboGender_->GetCount());
  comboGender_->SetSelection(listed ? texts.gender : wxNOT_FOUND);
  // ChangeValue: putting the members back is no edit of the user's.
  editId_->ChangeValue(wxString::FromUTF8(texts.id));
  editAge_->ChangeValue(wxString::FromUTF8(texts.age));
  editHeight_->ChangeValue(wxString::FromUTF8(texts.height));
  editName_->ChangeValue(wxString::FromUTF8(texts.name));
  editWeight_->ChangeValue(wxString::FromUTF8(texts.weight));
}

bool CPatientInfo::FromControls() {
  recordings::PatientFieldTexts texts;
  texts.gender = comboGender_->GetSelection();
  texts.id = editId_->GetValue().utf8_string();
  texts.age = editAge_->GetValue().utf8_string();
  texts.height = editHeight_->GetValue().utf8_string();
  texts.weight = editWeight_->GetValue().utf8_string();
  texts.name = editName_->GetValue().utf8_string();
  return form_.FromTexts(texts);
}

void CPatientInfo::OnInitDialog() {
  const recordings::UnitLabels units = recordings::CurrentUnitLabels();
  HeightUnitLabel()->SetLabel(units.height);
  WeightUnitLabel()->SetLabel(units.weight);
  comboGender_->Clear();
  comboGender_->Append(app::Resources::String(res::str::kMale));    // entry 0
  comboGender_->Append(app::Resources::String(res::str::kFemale));  // entry 1
  ToControls();
  // The dialog opens on the template's first tab stop, the gender list; left
  // to itself the toolkit would start on the first text field. The focus is
  // given once the dialog is on screen, where the toolkit takes it at once.
  CallAfter([this] {
    if (IsShown()) comboGender_->SetFocus();
  });
}

void CPatientInfo::OnFieldLeave(PatientField field) {
  CEditEx* control = FieldControl(field);
  const recordings::FieldCorrection fix =
      form_.CheckField(field, control->GetValue().utf8_string());
  if (fix.replace) control->ChangeValue(wxString::FromUTF8(fix.text));
  if (!fix.refocus) return;
  leaveCorrected_ = true;
  // Selecting all puts the caret at the end and scrolls it into view.
  control->SelectAll();
  // The field takes the focus back once the focus change under way is over:
  // a focus handler must not move the focus itself.
  CallAfter([this, control] {
    if (!IsShown()) return;
    control->SetFocus();
    control->SelectAll();
  });
}

void CPatientInfo::OnOK() {
  // The check of the field being left comes before Save Info takes the
  // values; Enter ends no focus, so it is run here for the focused field.
  app::CheckFocusedField(this);
  if (std::exchange(leaveCorrected_, false)) return;
  // Refused here, before anything is taken, so the user can change the name.
  if (!recordings::AcceptTypedText(editName_->GetValue().utf8_string(), "name")) {
    editName_->SetFocus();
    editName_->SelectAll();
    return;
  }
  if (!FromControls()) return;
  EndModal(wxID_OK);
}

void CPatientInfo::OnDeleteInfo() {
  // The field being left is checked first, so its message and the question
  // come one after the other; the question follows whatever the check did.
  app::CheckFocusedField(this);
  leaveCorrected_ = false;
  if (!recordings::ConfirmDeletePatientInfo()) return;
  // The ID is taken before any number field, so a field that holds no number
  // (it shows its message) does not stop the delete; its text is cleared below.
  FromControls();
  if (!recordings::DeletePatientInfo(form_, patientFile_)) return;
  ToControls();
  frame_.RepaintLastView();
}

bool CPatientInfo::OnKey(int keyCode) {
  if (keyCode != WXK_RETURN && keyCode != WXK_NUMPAD_ENTER) return false;
  // Enter is Save Info wherever the focus is; the key is used up, so a
  // refused save does not go on to the default button and ask again.
  OnOK();
  return true;
}

void CPatientInfo::OnCharHook(wxKeyEvent& event) {
  if (!OnKey(event.GetKeyCode())) event.Skip();
}
