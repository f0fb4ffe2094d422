/*
 * Each command runs its dialog in an inner block and copies the answer out, so the dialog is
 * destroyed before the device call blocks the thread.
 */
#include "ui/device/device_command_windows.h"

#include <optional>

#include "device/capture.h"
#include "device/device_commands.h"
#include "ui/device/date_and_time_dlg.h"
#include "ui/device/del_data_dlg.h"
#include "ui/device/deleting_data.h"

void RunSetDateAndTime(wxWindow* parent, device::CaptureSession& capture) {
  std::optional<device::DateTimeFields> chosen;
  {
    CDateAndTimeDlg dialog;
    if (dialog.Create(parent) && dialog.ShowModal() == wxID_OK) chosen = dialog.Fields();
  }
  CDeletingData unused(parent);
  // After Cancel or a failed Create, chosen is empty and the command still runs.
  device::DeviceCommands(capture.Search(), capture.Search().GetPauses(), unused)
      .OnSetDateAndTime(chosen);
}

void RunDeleteData(wxWindow* parent, device::CaptureSession& capture) {
  int userId = 0, dataType = 0;
  {
    CDelDataDlg dialog;
    // A template that fails to load ends the command just as Cancel does.
    if (!dialog.Create(parent) || dialog.ShowModal() != wxID_OK) return;
    userId = dialog.UserId();
    dataType = dialog.DataType();
  }
  CDeletingData box(parent);
  device::DeviceCommands(capture.Search(), capture.Search().GetPauses(), box)
      .OnDeleteData(userId, dataType);
}
