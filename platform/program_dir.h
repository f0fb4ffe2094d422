#pragma once

#include <string>

namespace platform {

// The full path of the running program file, "" when the system cannot say.
std::string ProgramFile();
// The folder that holds the program file, without a trailing "/".
std::string ProgramDir();

}  // namespace platform
