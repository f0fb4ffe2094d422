// Runs read_xls.py (xlrd, an independent reader) on an .xls file. A test
// target that uses it defines PULVANE_PYTHON3 and PULVANE_READ_XLS.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace spreadsheet_test {

// Writes the dump of `xls` to `dump`; returns the reader's exit code, -1
// when it could not be run.
inline int RunXlsReader(const std::string& xls, const std::string& dump) {
  std::vector<std::string> args = {PULVANE_PYTHON3, PULVANE_READ_XLS, xls, dump};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace spreadsheet_test
