#include "autorun/core/close_on_exec.h"

#include <fcntl.h>

#include <filesystem>
#include <system_error>

namespace autorun {

void MarkCloseOnExec(int fd) {
  const int flags = ::fcntl(fd, F_GETFD);
  if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

void MarkCloseOnExec(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path wanted = std::filesystem::weakly_canonical(path, ec);
  if (ec) return;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    std::error_code linkError;
    const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), linkError);
    if (linkError || target != wanted) continue;
    const std::string name = entry.path().filename().string();
    int fd = -1;
    try {
      fd = std::stoi(name);
    } catch (const std::exception&) {
      continue;
    }
    MarkCloseOnExec(fd);
  }
}

}  // namespace autorun
