// The dispatch IDs of the spreadsheet program's automation members that the
// export uses; the client wrappers and the in-process server share them.
#pragma once

#include "recordings/spreadsheet/automation.h"

namespace spreadsheet {

inline constexpr const char* kProgId = "Excel.Application";

namespace dispid {
inline constexpr automation::DispId kVisible = 0x22E;      // application, put
inline constexpr automation::DispId kUserControl = 0x4BA;  // application, put
inline constexpr automation::DispId kWorkbooks = 0x23C;    // application, get
inline constexpr automation::DispId kQuit = 0x12E;         // application, method
inline constexpr automation::DispId kAdd = 0xB5;           // workbooks, method
inline constexpr automation::DispId kSheets = 0x1E5;       // workbook, get
inline constexpr automation::DispId kItem = 0xAA;          // sheets get, range put
inline constexpr automation::DispId kCells = 0xEE;         // sheet, get
inline constexpr automation::DispId kSaveAs = 0x785;       // sheet, method
inline constexpr automation::DispId kColumnWidth = 0xF2;   // range, put
}  // namespace dispid

}  // namespace spreadsheet
