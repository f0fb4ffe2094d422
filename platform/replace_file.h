// Writing a file so that it is never left half-written: the new content goes
// to a temporary file in the target's folder, which takes the target's place
// only once it is complete. A symlink is written through to its target and
// the old file's permission bits are kept; a hard link to the old file still
// shows the old content.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes all of `bytes` at `offset`; false with errno set on failure.
bool WriteAllAt(int fd, std::string_view bytes, long long offset);

// How replacing a file went.
enum class ReplaceResult { Done, CannotCreate, WriteFailed };

// Writes a new file at `path` through `write(fd)` and puts it in the
// target's place once `write` succeeded and the file closed cleanly. On
// failure errno tells why, no new file is left behind and the target is as
// it was. CannotCreate, before anything is written: the folder takes no new
// file or the file's name is too long for it.
ReplaceResult ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write);

}  // namespace platform
