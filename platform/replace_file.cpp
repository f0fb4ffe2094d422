#include "platform/replace_file.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder part of `path` with its trailing slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that writing to `path` really changes: a symlink is followed to
// its final target (which may not exist yet), so the link stays a link and
// its target gets the new content.
std::string FinalTarget(std::string path) {
  // The system's own bound on a chain of links; past it the path is taken as
  // it is and the rename below replaces the last link reached.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : FolderOf(path) + link;
  }
  return path;
}

// The permission bits the new file gets: the old file's when there is one,
// so a private file stays private, else those of any new file.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// True when the last part of `target` fits in a name of its folder. The
// temporary file's short name fits where this one does not, so without this
// check the work would be written whole and only the final rename refused.
bool NameFits(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::size_t nameLength = target.size() - folder.size();
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit < 0 || nameLength <= static_cast<std::size_t>(limit);
}

}  // namespace

bool WriteAllAt(int fd, std::string_view bytes, long long offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

ReplaceResult ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write) {
  const std::string target = FinalTarget(path);
  if (!NameFits(target)) {
    errno = ENAMETOOLONG;
    return ReplaceResult::CannotCreate;
  }
  // A short name of its own in the target's folder: it always fits, however
  // long the target's name, and the rename stays within one file system.
  std::string temp = FolderOf(target) + ".pulvane-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return ReplaceResult::CannotCreate;
  ::fchmod(fd, ModeFor(target));
  const bool written = write(fd);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return ReplaceResult::WriteFailed;
  }
  return ReplaceResult::Done;
}

}  // namespace platform
