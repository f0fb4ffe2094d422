// The rules of "Open other ID data": one list line per downloaded ID, the ID
// read back from a line, and making the chosen ID the recording on display.
#pragma once

#include <string>
#include <vector>

#include "recordings/patient_file.h"
#include "shell/frame_state.h"

namespace app {

// "ID %3d     total %10d Groups": the ID right-aligned in the first six
// characters, the sample count right-aligned in ten places.
std::string OtherIdLine(int id, int sampleCount);

// The lines of every ID from 1 to 128 that holds samples, in ascending order.
std::vector<std::string> OtherIdLines();

// The ID of a list line: the last four of its first six characters, blanks
// left out, as a decimal number; 0 when they hold none.
int OtherIdFromLine(const std::string& line);

// Makes `id` the current recording with a fresh patient record (loaded from
// `patientFile` when information for the ID was entered or saved since the
// last reset), and opens the view on display again (ReopenViewOnDisplay).
void OpenOtherId(FrameState& frame, int id,
                 const std::string& patientFile = recordings::PatientFilePath());

}  // namespace app
