/*
 * Finds the folder of the running program by cutting the path behind /proc/self/exe at its last
 * slash, unless a scoped override names another folder. The override is one process-wide string in
 * which empty means none, so nested overrides must end in reverse order.
 */
#include "platform/program_dir.h"

#include <climits>

#include <unistd.h>

namespace platform {

std::string ProgramFile() {
  char buffer[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  // readlink writes no terminating zero, so the length comes from its result.
  return std::string(buffer, static_cast<std::size_t>(n));
}

namespace {
std::string& Override() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string ProgramDir() {
  if (!Override().empty()) return Override();
  const std::string file = ProgramFile();
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

ScopedProgramDir::ScopedProgramDir(std::string dir) : previous_(std::move(Override())) {
  Override() = std::move(dir);
}

ScopedProgramDir::~ScopedProgramDir() { Override() = std::move(previous_); }

}  // namespace platform
