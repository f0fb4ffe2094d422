// Whole-file reads and writes for the commands that save, open and export,
// with the error reports they share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace recordings {

using platform::UniqueFd;

// The characters after the last dot of the file name, without the dot,
// exactly as typed; "" when the name has no dot.
std::string FileExtension(const std::string& path);

// A path typed without an extension as the file dialogs take it: ".<ext>"
// is added when the file name has no dot at all.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// Reads up to `maxBytes` bytes from `offset`, fewer when the file ends first;
// nullopt on a read error.
std::optional<std::string> ReadUpTo(int fd, std::size_t maxBytes, long long offset);

// The whole content of `path` when it is a regular file of at most
// `maxBytes` bytes; nullopt when it cannot be opened or read, or is anything
// else (a device, a FIFO, a folder, a larger file), which is never read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// Creates `path` (replacing an existing file) and writes `bytes` whole.
// Shows message 170 when the file cannot be created and a file error naming
// it when a write fails. True when the file was written and closed cleanly.
bool WriteNewFile(const std::string& path, std::string_view bytes);

// The system's text for the error of the last failed call (errno).
std::string LastSystemError();

// A message box that names the file and says what went wrong with it.
void ShowFileError(const std::string& path, const std::string& problem);

}  // namespace recordings
