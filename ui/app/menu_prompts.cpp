/*
 * Sets the help text of menu items, submenus included, by mapping each window ID back to its
 * resource number and looking up the prompt.
 */
#include "ui/app/menu_prompts.h"

#include <wx/menu.h>

#include "ui/controls/command_ids.h"
#include "ui/controls/resources.h"

namespace app {
namespace {

void GivePrompts(wxMenu& menu) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (wxMenu* sub = item->GetSubMenu()) GivePrompts(*sub);
    if (item->IsSeparator()) continue;
    const int resId = cmd::ResId(item->GetId());
    // Zero means no command, and such an item keeps its help text.
    if (resId != 0) item->SetHelp(Resources::Prompt(resId));
  }
}

}  // namespace

void GiveMenuPrompts(wxMenuBar& menus) {
  for (size_t i = 0; i < menus.GetMenuCount(); ++i) GivePrompts(*menus.GetMenu(i));
}

}  // namespace app
