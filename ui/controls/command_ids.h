// The window IDs of the main program's commands. wxWidgets refuses window IDs
// from 32767 up, so every command's resource number (res/ids.h) is mapped
// once, here, to the window ID the menus, accelerators and handlers use.
#pragma once

#include <string>

#include "res/ids.h"

namespace app::cmd {

using namespace res::cmd;

// The window ID for a command's resource number: the framework's stock ID
// where the framework's own handler is wanted, a fixed ID below 32767 else.
int WinId(int resId);
// The resource number for a window ID, 0 for an ID that is no command.
int ResId(int winId);
// The name a resource file gives the command's menu item.
std::string XrcName(int resId);

}  // namespace app::cmd
