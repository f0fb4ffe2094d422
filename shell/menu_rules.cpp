/*
 * Looks a command up and answers from its route, which tells who handles it, and from its rule,
 * which brings in the data flags and the display mode.
 */
#include "shell/menu_rules.h"

#include "shell/commands.h"

namespace app {

bool HasHandler(int commandId, bool viewOpen) {
  const Command* command = FindCommand(commandId);
  if (!command) return false;
  switch (command->route) {
    case Route::kApp:
    case Route::kFrame: return true;
    case Route::kView: return viewOpen;
    case Route::kNone: break;
  }
  return false;
}

bool MenuItemEnabled(int commandId, const MenuContext& c) {
  const bool handled = HasHandler(commandId, c.viewOpen);
  const Command* command = FindCommand(commandId);
  if (!command) return handled;
  // The Mode items by display mode; a mode outside the four leaves the
  // handler rule.
  const auto byMode = [&](bool none, bool trend, bool table, bool report) {
    switch (c.viewMode) {
      case views::ViewMode::None: return none;
      case views::ViewMode::Trend: return trend;
      case views::ViewMode::Table: return table;
      case views::ViewMode::Report: return report;
    }
    return handled;
  };
  switch (command->rule) {
    case MenuRule::kHandler: return handled;
    // The flag alone answers here and in the next rule: with noData at 0 the item is enabled
    // whatever the handler rule said.
    case MenuRule::kNeedsData: return c.noData == 0;
    case MenuRule::kNeedsOtherId: return c.noOtherId == 0;
    // The item of the mode on display is disabled: with the table shown, kModeTrend gives true and
    // kModeTable false.
    case MenuRule::kModeTrend: return byMode(false, false, true, true);
    case MenuRule::kModeTable: return byMode(false, true, false, true);
    case MenuRule::kModeAnalysis: return byMode(false, handled, handled, false);
  }
  return handled;
}

}  // namespace app
