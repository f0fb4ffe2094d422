/*
 * Marks descriptors close-on-exec, so that they vanish when a child process executes another
 * program. The two batch functions walk this process's own descriptor list under /proc/self/fd and
 * hand the chosen numbers to the single-descriptor overload, which adds the flag with fcntl.
 */
#include "autorun/core/close_on_exec.h"

#include <fcntl.h>

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace autorun {

void MarkCloseOnExec(int fd) {
  const int flags = ::fcntl(fd, F_GETFD);
  // The other flags are kept. A number that is no longer open gives -1 and is skipped.
  if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

namespace {

// Calls mark with each descriptor of this process and the file it is open on.
template <typename Mark>
void ForEachDescriptor(Mark mark) {
  std::error_code ec;
  // The list is gathered before anything is marked, because reading the folder opens a descriptor
  // of its own, which appears in the list and is closed again by then.
  std::vector<std::pair<int, std::filesystem::path>> open;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const std::string name = entry.path().filename().string();
    const auto [end, error] =
        std::from_chars(name.data(), name.data() + name.size(), open.emplace_back().first);
    std::error_code linkError;
    open.back().second = std::filesystem::read_symlink(entry.path(), linkError);
    if (error != std::errc() || end != name.data() + name.size()) open.pop_back();
  }
  for (const auto& [fd, target] : open) mark(fd, target);
}

}  // namespace

void MarkCloseOnExec(const std::string& path) {
  std::error_code ec;
  // The links under /proc/self/fd show resolved absolute paths, so the wanted path has to be
  // resolved before comparing.
  const std::filesystem::path wanted = std::filesystem::weakly_canonical(path, ec);
  if (ec) return;
  ForEachDescriptor([&](int fd, const std::filesystem::path& target) {
    if (target == wanted) MarkCloseOnExec(fd);
  });
}

void MarkAllCloseOnExec() {
  ForEachDescriptor([](int fd, const std::filesystem::path&) {
    if (fd > 2) MarkCloseOnExec(fd);
  });
}

}  // namespace autorun
