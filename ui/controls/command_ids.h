// The window IDs of the main program's commands. wxWidgets refuses window IDs
// from 32767 up, so every command's resource number (res/ids.h) is mapped
// once, by its row of the command table, to the window ID the menus,
// accelerators and handlers use.
#pragma once

#include <string>
#include <vector>

#include <wx/accel.h>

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
// The program's own accelerator table, from the command table's keys.
std::vector<wxAcceleratorEntry> OwnAccelerators();

}  // namespace app::cmd
