/*
 * Puts the registry in scope first, then registers the spreadsheet server in it.
 */
#include "recordings/xls/automation_runtime.h"

#include "recordings/xls/spreadsheet_server.h"

namespace recordings {

AutomationRuntime::AutomationRuntime() : scope_(classes_) {
  spreadsheet::RegisterSpreadsheetServer(classes_);
}

}  // namespace recordings
