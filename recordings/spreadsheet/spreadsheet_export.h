// The ".xls" branch of the save command: the current patient and every sample
// of the current recording, written cell by cell through the spreadsheet
// program's automation server, which saves the workbook at the chosen path.
#pragma once

#include <span>
#include <string>

#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_progress.h"

namespace recordings {

// Sample rows under one header group: the rows 5 to 65,536 of a sheet.
inline constexpr int kSpreadsheetGroupRows = 65532;

// Exports g_patient and g_samples to `path` (UTF-8). Returns whether the save
// command goes on to store the patient record: false when the server cannot
// be created (message 154) or reported an error (its text is shown).
bool ExportSpreadsheet(const std::string& path, SpreadsheetProgress& progress);

// The same for a given patient record and samples.
bool ExportSpreadsheet(const std::string& path, const PatientRecord& patient,
                       std::span<const SampleRecord> samples, SpreadsheetProgress& progress);

}  // namespace recordings
