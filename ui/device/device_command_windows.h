// The capture dialog's "SetDateAndTime" and "DeleteData" buttons: each asks its dialog, then runs
// the command on the capture's connection. Both block the calling thread until the device has
// answered.
#pragma once

class wxWindow;

namespace device {
class CaptureSession;
}

// Asks for the date and time, sets the device clock, and stops the device
// in every case (Cancel too).
void RunSetDateAndTime(wxWindow* parent, device::CaptureSession& capture);
// Asks what to delete and deletes it; Cancel sends nothing at all.
void RunDeleteData(wxWindow* parent, device::CaptureSession& capture);
