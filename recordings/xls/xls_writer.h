// Saves a workbook as an Excel 97-2003 file: the BIFF8 workbook stream inside
// a compound file.
#pragma once

#include <string>

#include "recordings/xls/spreadsheet_workbook.h"
#include "recordings/xls/xls_bytes.h"

namespace xls {

// The BIFF8 "Workbook" stream of `book`: the globals (fonts, formats, sheet
// list, shared strings) and then each sheet with its rows and cells.
void BuildWorkbookStream(const spreadsheet::WorkbookData& book, ByteBuffer& out);

// False when the file cannot be created or written.
bool SaveWorkbook(const spreadsheet::WorkbookData& book, const std::string& path);

}  // namespace xls
