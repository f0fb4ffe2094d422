#pragma once

#include <string>

namespace app {

// Makes sure the patient file exists. When it cannot be opened, says so once
// (message 166), then creates its folder and an empty file; start-up goes on
// whether or not that worked.
void EnsurePatientFile();

// Where the single-instance lock lives: the user's runtime folder, or the
// home folder where the system gives none.
std::string InstanceLockFolder();

}  // namespace app
