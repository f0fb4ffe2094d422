/*
 * Reads and writes whole files on POSIX descriptors and words the errors shown to the user.
 * ReadRegularFile opens and checks a path, then passes the descriptor to ReadUpTo; both report
 * failure only through an empty optional. WriteNewFile hands the writing to platform::ReplaceFile
 * and shows a message itself when that fails. The error texts come from errno, so they must be
 * built before another call can change it.
 */
#include "recordings/file_io.h"

#include <cerrno>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/messages.h"
#include "platform/replace_file.h"
#include "res/ids.h"

namespace recordings {

namespace {

// Cutting the folders off first keeps a dot in a folder name from passing for an extension:
// "/data.d/rec" gives "rec".
std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// "a.tar.gz" gives "gz"; "rec." gives "", the same as a name without a dot.
std::string FileExtension(const std::string& path) {
  const std::string name = FileName(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  return FileName(path).find('.') == std::string::npos ? path + "." + ext : path;
}

std::optional<std::string> ReadUpTo(int fd, std::size_t maxBytes, long long offset) {
  std::string out(maxBytes, '\0');
  std::size_t got = 0;
  while (got < maxBytes) {
    // pread may return fewer bytes than asked, so each pass continues at offset + got until the
    // buffer is full or the file ends.
    const ssize_t n = ::pread(fd, out.data() + got, maxBytes - got,
                              static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0) {
      // A signal interrupted the call before it read anything; the same range is asked for again.
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return out;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once; it is then refused
  // as not a regular file.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) return std::nullopt;
  struct stat st {};
  // The check is made on the open descriptor, so it describes the very file that is read next,
  // even if the path is renamed meanwhile.
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<std::uint64_t>(st.st_size) > maxBytes)
    return std::nullopt;
  try {
    // A file that grows while it is read is taken as it stood at the check.
    return ReadUpTo(fd.get(), static_cast<std::size_t>(st.st_size), 0);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
  switch (
      platform::ReplaceFile(path, [bytes](int fd) { return platform::WriteAllAt(fd, bytes, 0); })) {
    case platform::ReplaceResult::Done: return true;
    case platform::ReplaceResult::CannotCreate:
      platform::MessageBoxId(res::str::kCannotCreateFile);
      return false;
    case platform::ReplaceResult::WriteFailed:
      ShowFileError(path, "it could not be written whole (" + LastSystemError() + ")");
      return false;
  }
  return false;
}

std::string LastSystemError() { return std::generic_category().message(errno); }

void ShowFileError(const std::string& path, const std::string& problem) {
  platform::MessageBoxText("\"" + path + "\": " + problem + ".");
}

}  // namespace recordings
