#include "app/frame_dialogs.h"

#include "app/app.h"
#include "bluetooth/BlueToothIO.h"
#include "platform/messages.h"

namespace app {

// The settings, title and other-ID dialogs are not part of the program yet:
// their commands end as if the dialog had been cancelled.
int WxFrameDialogs::AnalysisSetup() { return platform::IDCANCEL; }
int WxFrameDialogs::UnitSetup() { return platform::IDCANCEL; }
int WxFrameDialogs::ModifyTitle(std::string&) { return platform::IDCANCEL; }
int WxFrameDialogs::OtherIdSelect() { return platform::IDCANCEL; }

void WxFrameDialogs::CaptureDialog() {
  if (app_.m_runCaptureDialog) app_.m_runCaptureDialog();
}

void WxFrameDialogs::NewDataCapture() { app_.OnNewDataCapture(); }

int WxFrameDialogs::BluetoothPairing() { return mydlldlg(); }

}  // namespace app
