// The main frame's "User Info" command: the patient dialog on the current
// patient record, and what its Save Info does.
#pragma once

#include <string>

class wxWindow;

namespace app {
class FrameState;
}

namespace recordings {

// Shows "Edit user information" modally over `frame` (when it is a window)
// for g_patient; after Save Info stores the record, and after Cancel,
// repaints the frame's last view.
void OnUserInfo(app::FrameState& frame);
// The same with the patient file and the parent window named.
void OnUserInfo(app::FrameState& frame, const std::string& patientFile, wxWindow* parent);

}  // namespace recordings
