// The capture dialog's two device commands: each runs on this thread over the
// dialog's own session, and ends the connection with its OnStop.
#include "ui/device/capture_dialog.h"
#include "ui/device/device_command_windows.h"

void CDlgChooseType::OnDeleteData() { RunDeleteData(this, Session()); }

void CDlgChooseType::OnSetDateAndTime() { RunSetDateAndTime(this, Session()); }
