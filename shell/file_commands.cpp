/*
 * Carries out saving, opening and event report export once the file dialog has answered; an empty
 * path means no file was chosen. PrepareEventReport comes before ExportEventReport, which writes
 * the results it filled.
 */
#include "shell/file_commands.h"

#include "recordings/event_report.h"
#include "recordings/file_io.h"
#include "recordings/saved_file.h"
#include "recordings/text_export.h"
#include "shell/reopen_view.h"

namespace app {

using namespace recordings;

namespace {

// False when the chosen writer ended the command.
bool WriteByExtension(const std::string& path, const SpreadsheetExport& exportSpreadsheet) {
  const std::string ext = FileExtension(path);
  if (ext == "dat") return WriteSavedRecording(path);
  if (ext == "txt") return WriteSampleTextFile(path);
  if (ext == "xls") return exportSpreadsheet && exportSpreadsheet(path);
  // An unknown extension writes nothing yet counts as success, so SaveData still goes on to store
  // the patient record.
  return true;
}

std::string ProposedName(const char* prefix) {
  return "ID " + std::to_string(g_patient.id) + prefix + g_patient.Name();
}

}  // namespace

std::string SaveProposedName() { return ProposedName("  Name "); }

void SaveData(const std::optional<std::string>& path, const SpreadsheetExport& exportSpreadsheet,
              const std::string& patientFile) {
  // Only a failed writer stops here; without a path the patient record is still stored.
  if (path && !WriteByExtension(*path, exportSpreadsheet)) return;
  const int id = CurrentRecordingId();
  // IDs count from 1 and the table from 0, so ID 1 marks entry 0; the validity check guards that
  // index.
  if (IsValidId(id) && StorePatientRecord(patientFile, id)) g_idInfoEntry[id - 1].infoSaved = 1;
}

bool OpenSavedData(const std::optional<std::string>& path, FrameState& frame,
                   const std::string& patientFile) {
  // A failed read returns before the page, the view or the no-data flag is touched.
  if (!path || !ReadSavedRecording(*path)) return false;
  LoadPatientRecord(patientFile, g_patient.id);
  g_curPage = 0;
  ReopenViewOnDisplay(frame);
  frame.m_bNoData = 0;
  return true;
}

std::string PrepareEventReport(AnalysisResults& results) {
  AnalyseRecording(results);
  return ProposedName("  Name Event ");
}

void ExportEventReport(const std::optional<std::string>& path, const AnalysisResults& results) {
  if (path && FileExtension(*path) == "txt") WriteEventReport(*path, results);
}

}  // namespace app
