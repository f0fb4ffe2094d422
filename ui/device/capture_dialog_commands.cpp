// The device commands are wired here.
#include "ui/device/capture_dialog.h"

void CDlgChooseType::OnDeleteData() {}

void CDlgChooseType::OnSetDateAndTime() {}
