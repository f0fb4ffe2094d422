// The prompt each menu item shows in the status bar's message pane while it
// is highlighted: the first line of the item's string ("prompt\ntip").
#pragma once

class wxMenuBar;

namespace app {

void GiveMenuPrompts(wxMenuBar& menus);

}  // namespace app
