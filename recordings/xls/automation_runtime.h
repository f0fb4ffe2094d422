// The program's automation initialisation (the role of OLE initialisation at
// start-up): while the object lives, CreateObject finds the in-process servers.
#pragma once

#include "recordings/spreadsheet/automation.h"

namespace recordings {

class AutomationRuntime {
 public:
  AutomationRuntime();
  AutomationRuntime(const AutomationRuntime&) = delete;
  AutomationRuntime& operator=(const AutomationRuntime&) = delete;

 private:
  automation::ClassRegistry classes_;
  automation::ScopedAutomation scope_;
};

}  // namespace recordings
