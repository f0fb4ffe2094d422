#pragma once

#include <string>

namespace platform {

// The full path of the running program file, "" when the system cannot say.
std::string ProgramFile();
// The folder that holds the program file, without a trailing "/". The
// resource bundle and the patient file live there.
std::string ProgramDir();

// Makes ProgramDir() answer `dir` for as long as the object lives (a test
// gives the program a folder of its own this way).
class ScopedProgramDir {
 public:
  explicit ScopedProgramDir(std::string dir);
  ~ScopedProgramDir();
  ScopedProgramDir(const ScopedProgramDir&) = delete;
  ScopedProgramDir& operator=(const ScopedProgramDir&) = delete;

 private:
  std::string previous_;
};

}  // namespace platform
