// A frame command that opens the capture dialog ("New Data Capture", "Find
// bluetooth radio"), worked as the menu sends it, with the test acting inside
// the dialog's modal loop.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "tests/support/wx_test_main.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"
#include "ui/controls/command_ids.h"
#include "ui/device/capture_dialog.h"

namespace testsupport {

// `inDialog` runs once the capture dialog is modal; a dialog still open
// after it is cancelled. True when a dialog opened within `timeoutMs`.
inline bool WorkCaptureCommand(int resId, const std::function<void(CDlgChooseType&)>& inDialog,
                               int timeoutMs = 10000) {
  bool ran = false;
  WhenAnyModal(
      [&](wxDialog& dialog) {
        ran = true;
        if (auto* capture = dynamic_cast<CDlgChooseType*>(&dialog)) inDialog(*capture);
        if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
      },
      timeoutMs);
  wxCommandEvent command(wxEVT_MENU, app::cmd::WinId(resId));
  wxGetApp().MainFrame()->ProcessWindowEvent(command);
  return ran;
}

}  // namespace testsupport
