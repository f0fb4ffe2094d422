// The main frame's file commands without their windows: save, open a saved
// recording and export the event report. The frame shows the file dialog,
// hands the chosen path here (nullopt when the user cancelled) and carries
// out what comes back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "recordings/analysis.h"
#include "recordings/patient_file.h"
#include "shell/frame_state.h"

namespace app {

// The spreadsheet export of the save command; false when it ended the
// command (the patient record is then not stored). An empty function counts
// as an export that ended it.
using SpreadsheetExport = std::function<bool(const std::string& path)>;

// The save dialog's proposed name, "ID <id>  Name <name>", in UTF-8.
std::string SaveProposedName();

// The save command after its dialog. The extension of `path`, exactly and
// case-sensitively, picks the writer: "dat" the saved recording, "txt" the
// sample text, "xls" `exportSpreadsheet`; any other writes nothing and says
// nothing. Then, also after a cancelled dialog, the current patient record
// is stored under the first sample's ID (1..128) and that ID's infoSaved
// flag set; a writer that fails ends the command before the store.
void SaveData(const std::optional<std::string>& path, const SpreadsheetExport& exportSpreadsheet,
              const std::string& patientFile = recordings::PatientFilePath());

// The open command after its dialog: reads the saved recording at `path`,
// loads its ID's patient record, resets the page, opens the view on display
// again (ReopenViewOnDisplay) and clears the no-data flag. False, with
// nothing changed, when no path was chosen or the file could not be read.
bool OpenSavedData(const std::optional<std::string>& path, FrameState& frame,
                   const std::string& patientFile = recordings::PatientFilePath());

// The event report command before its dialog: analyses the recording afresh
// and returns the proposed name, "ID <id>  Name Event <name>", in UTF-8.
std::string PrepareEventReport(recordings::AnalysisResults& results);

// The event report command after its dialog: writes the report when a path
// was chosen whose extension is exactly "txt".
void ExportEventReport(const std::optional<std::string>& path,
                       const recordings::AnalysisResults& results);

}  // namespace app
