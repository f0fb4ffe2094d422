// Finding the desktop's settings program, which stands for the control panel.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// The full path of the first desktop settings program (GNOME, KDE, Xfce,
// MATE, Cinnamon, LXQt, Budgie) found in the folders of pathEnv (a PATH
// value); "" when none is installed.
std::string FindSettingsProgram(std::string_view pathEnv);

}  // namespace autorun
