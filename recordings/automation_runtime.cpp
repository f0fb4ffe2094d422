/*
 * Constructing the runtime also registers the spreadsheet server in its class table.
 */
#include "recordings/automation_runtime.h"

#include "recordings/spreadsheet_server.h"

namespace recordings {

AutomationRuntime::AutomationRuntime() : scope_(classes_) {
  spreadsheet::RegisterSpreadsheetServer(classes_);
}

}  // namespace recordings
