// The user's well-known folders as "xdg-user-dir" gives them.
#pragma once

#include <string>
#include <string_view>

#include "autorun/core/folder_tokens.h"

namespace autorun {

// The folder XDG_<name>_DIR of "user-dirs.dirs" in the user's configuration
// folder; when it is not set there, $HOME/Desktop for "DESKTOP" and $HOME for
// the others; "" without a home folder.
std::string XdgUserDir(const UserEnvironment& env, std::string_view name);

}  // namespace autorun
