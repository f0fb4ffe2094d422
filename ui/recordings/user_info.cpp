#include "ui/recordings/user_info.h"

#include "recordings/patient_file.h"
#include "recordings/patient_form.h"
#include "shell/frame_state.h"
#include "ui/recordings/patient_info_dialog.h"

namespace recordings {

void OnUserInfo(app::FrameState& frame) {
  OnUserInfo(frame, PatientFilePath(), dynamic_cast<wxWindow*>(&frame));
}

void OnUserInfo(app::FrameState& frame, const std::string& patientFile, wxWindow* parent) {
  CPatientInfo dialog(frame, patientFile);
  dialog.form_ = PatientForm::FromRecord(g_patient);
  if (!dialog.Create(parent)) return;
  const bool saved = dialog.ShowModal() == wxID_OK;
  // A refused ID or a file that cannot be written ends the command here.
  if (saved && !SavePatientInfo(dialog.form_, patientFile)) return;
  frame.RepaintLastView();
}

}  // namespace recordings
