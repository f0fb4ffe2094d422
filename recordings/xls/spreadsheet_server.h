// The in-process spreadsheet server registered as "Excel.Application": the
// application, its workbooks, each workbook's sheets, a sheet and the range
// of its cells, with the members the export drives. Saving writes an Excel
// 97-2003 file.
#pragma once

#include "recordings/spreadsheet/automation.h"

namespace spreadsheet {

// How many sheets a new workbook holds, as in the spreadsheet program.
inline constexpr int kSheetsInNewWorkbook = 3;
// The most characters (UTF-16 units) a cell holds.
inline constexpr std::size_t kMaxCellText = 32767;

// Registers the server's application class under kProgId.
void RegisterSpreadsheetServer(automation::ClassRegistry& classes);

}  // namespace spreadsheet
