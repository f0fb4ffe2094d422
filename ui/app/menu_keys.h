#pragma once

#include <vector>

#include <wx/accel.h>

class wxMenuBar;

namespace app {

// A key named after a tab in a menu item's text works that item on this
// toolkit, while the accelerator table alone decides what a key does. Where
// the table gives the key to another command (Ctrl+O is the generic open,
// not "Open Saved Data"), the key stays in the item's text as a plain hint.
void KeepMenuKeysToTheTable(wxMenuBar& menus, const std::vector<wxAcceleratorEntry>& table);

}  // namespace app
