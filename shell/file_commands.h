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

namespace recordings {

// The frame's display state that the open command reads and sets.
struct FrameDisplay {
  int viewMode = 0;  // m_nViewMode: 0 none, 1 trend, 2 table, 3 analysis report
  int noData = 1;    // m_bNoData
};

enum class ViewToOpen { None, Trend, Table };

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
              const std::string& patientFile = PatientFilePath());

// The open command after its dialog: reads the saved recording at `path`,
// loads its ID's patient record, resets the page and the no-data flag, and
// sets the display mode. Returns the view the frame opens after closing all
// documents (the table when the table is on display, the trend view
// otherwise), or None when nothing changed.
ViewToOpen OpenSavedData(const std::optional<std::string>& path, FrameDisplay& frame,
                         const std::string& patientFile = PatientFilePath());

// The event report command before its dialog: analyses the recording afresh
// and returns the proposed name, "ID <id>  Name Event <name>", in UTF-8.
std::string PrepareEventReport(AnalysisResults& results);

// The event report command after its dialog: writes the report when a path
// was chosen whose extension is exactly "txt".
void ExportEventReport(const std::optional<std::string>& path, const AnalysisResults& results);

}  // namespace recordings
