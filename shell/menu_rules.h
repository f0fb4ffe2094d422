// Which menu items and tool bar buttons are available: first by whether a
// handler for the command exists along the command route, then by the main
// frame's data flags and display mode.
#pragma once

#include "views/view_mode.h"

namespace app {

struct MenuContext {
  int noData = 1;                                    // m_bNoData
  int noOtherId = 1;                                 // m_bNoOtherId
  views::ViewMode viewMode = views::ViewMode::None;  // m_nViewMode
  bool viewOpen = false;  // a view is active, so the view's commands have a handler
};

// The first rule alone: true when the application, the main frame or (while
// a view is open) the active view or its document handles the command.
bool HasHandler(int commandId, bool viewOpen);

// Both rules: whether the menu item of `commandId` is enabled.
bool MenuItemEnabled(int commandId, const MenuContext& context);

}  // namespace app
