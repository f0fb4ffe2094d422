// Saves a workbook as an Excel 97-2003 file: the BIFF8 workbook stream inside
// a compound file.
#pragma once

#include <string>

#include "recordings/xls/spreadsheet_workbook.h"
#include "recordings/xls/xls_bytes.h"

namespace xls {

// Writes `book` (put in order for reading first) as a compound file holding
// its BIFF8 "Workbook" stream: the globals (fonts, formats, sheet list,
// shared strings) and then each sheet with its rows and cells. False when the
// file cannot be created or written.
bool SaveWorkbook(spreadsheet::WorkbookData& book, const std::string& path);

}  // namespace xls
