// Helpers of the window tests: run the event loop until something happened,
// a copy of the sample disc, and the real program started as a child.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// Runs the event loop until done() holds or the time is up; false then.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Copies the sample disc of the fixtures into folder.
void CopySampleDisc(const std::string& folder);

// The program started as a child process, killed if it still runs at the end.
class ProgramRun {
 public:
  // Copies the program into folder under name (unless a copy is there), so
  // its folder is the disc, and starts it with XDG_RUNTIME_DIR=runtimeDir.
  // env: further "NAME=value" entries that replace the test's own; cwd: the
  // folder it starts in ("": the test's).
  ProgramRun(const std::string& folder, const std::string& name, const std::string& runtimeDir,
             const std::vector<std::string>& env = {}, const std::string& cwd = "");
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The exit code once the program has ended, -1 when it had not ended in time.
  int WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  bool Running();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace testsupport
