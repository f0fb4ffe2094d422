// The parts of a web address (as the browser writes it) that the start menu
// decides on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace autorun {

// The scheme in lower case ("http", "macro"); "" when the text has none.
std::string SchemeOf(std::string_view url);

// The local path of a "file:" address (no host, or "localhost"), its
// escapes decoded; nothing for any other address.
std::optional<std::string> FileUrlPath(std::string_view url);

// True when path, taken as it stands, lies inside folder ("" for the root
// folder); a path with "." or ".." segments never does.
bool IsInsideFolder(std::string_view path, std::string_view folder);

// A network address with a port that browsers refuse to connect to (the
// "bad ports" of the Fetch standard), as in "http://127.0.0.1:1/".
bool HasBlockedPort(std::string_view url);

}  // namespace autorun
