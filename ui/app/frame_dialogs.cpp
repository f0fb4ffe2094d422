/*
 * Runs each setup dialog as a local object and reduces its outcome to IDOK or IDCANCEL for the
 * frame's commands. Capture goes back to the application: CaptureDialog calls the dialog function
 * directly, while NewDataCapture also selects the serial link and applies the re-entry guard.
 */
#include "ui/app/frame_dialogs.h"

#include "bluetooth/BlueToothIO.h"
#include "platform/messages.h"
#include "ui/app/analysis_setup.h"
#include "ui/app/app.h"
#include "ui/app/modify_title.h"
#include "ui/app/other_id_select.h"
#include "ui/app/unit_setup.h"

namespace app {
namespace {

// The modal result of a dialog, IDCANCEL too when its template cannot be loaded.
template <class Dialog>
int RunModal(Dialog& dialog) {
  if (!dialog.Create()) return platform::IDCANCEL;
  return dialog.ShowModal() == wxID_OK ? platform::IDOK : platform::IDCANCEL;
}

}  // namespace

int WxFrameDialogs::AnalysisSetup() {
  CAnalysisSetup dialog;
  return RunModal(dialog);
}

int WxFrameDialogs::UnitSetup() {
  CDlgUnitSetup dialog;
  return RunModal(dialog);
}

int WxFrameDialogs::ModifyTitle(std::string& title) {
  CModifyTitle dialog;
  dialog.m_strTitle = title;
  const int result = RunModal(dialog);
  // The caller's title changes only on OK; a cancel or a failed load leaves it as it was.
  if (result == platform::IDOK) title = dialog.m_strTitle;
  return result;
}

int WxFrameDialogs::OtherIdSelect(FrameState& frame) {
  COtherIDSelect dialog(frame);
  return RunModal(dialog);
}

void WxFrameDialogs::CaptureDialog() {
  if (app_.runCaptureDialog_) app_.runCaptureDialog_();
}

void WxFrameDialogs::NewDataCapture() { app_.OnNewDataCapture(); }

int WxFrameDialogs::BluetoothPairing() { return mydlldlg(); }

}  // namespace app
