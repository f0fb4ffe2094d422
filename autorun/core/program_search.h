// Finding the programs the start menu starts. Only absolute PATH entries
// count: an empty or relative entry names the current folder, which is
// often the disc itself, and a disc must not put its own programs in place
// of the system's.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// The full path of the first runnable program of that name in the absolute
// folders of pathEnv (a PATH value); "" when there is none.
std::string FindProgram(std::string_view program, std::string_view pathEnv);

// pathEnv without its empty and relative entries.
std::string AbsolutePathEntries(std::string_view pathEnv);

// The full path of the first desktop settings program (GNOME, KDE, Xfce,
// MATE, Cinnamon, LXQt, Budgie) found as FindProgram finds it; "" when none
// is installed.
std::string FindSettingsProgram(std::string_view pathEnv);

}  // namespace autorun
