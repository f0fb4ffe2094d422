/*
 * Each command asks for a path and passes the answer on untested, since a cancelled save still
 * stores the patient record.
 */
#include "shell/frame_file_commands.h"

#include "recordings/spreadsheet/spreadsheet_export.h"
#include "shell/file_commands.h"

namespace app {

void FrameFileCommands::OnSaveData() {
  const auto path = dialogs_.AskPath({true, "dat", SaveProposedName(), kSaveFilter});
  SaveData(path, [this](const std::string& xlsPath) {
    return recordings::ExportSpreadsheet(xlsPath, dialogs_.SpreadsheetProgressBox());
  });
}

void FrameFileCommands::OnOpenSavedData() {
  const auto path = dialogs_.AskPath({false, "dat", std::string(), kOpenFilter});
  OpenSavedData(path, state_);
}

void FrameFileCommands::OnExportEventReport() {
  // The analysis runs before the dialog and fills the same results that the export then writes.
  const std::string name = PrepareEventReport(state_.analysis_);
  const auto path = dialogs_.AskPath({true, "txt", name, kReportFilter});
  ExportEventReport(path, state_.analysis_);
}

}  // namespace app
