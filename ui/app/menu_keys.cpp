/*
 * Walks the menu bar and its submenus and compares each item's key with the accelerator table. A
 * key the table does not give to that same item loses its tab, so the toolkit no longer acts on
 * it.
 */
#include "ui/app/menu_keys.h"

#include <memory>

#include <wx/menu.h>

namespace app {
namespace {

bool TableGivesKeyTo(const std::vector<wxAcceleratorEntry>& table, const wxAcceleratorEntry& key,
                     int command) {
  // The first entry with the same key decides; a key absent from the table counts as not given.
  for (const auto& entry : table)
    if (entry.GetFlags() == key.GetFlags() && entry.GetKeyCode() == key.GetKeyCode())
      return entry.GetCommand() == command;
  return false;
}

void Reconcile(wxMenu& menu, const std::vector<wxAcceleratorEntry>& table) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (wxMenu* sub = item->GetSubMenu()) Reconcile(*sub, table);
    // GetAccel returns a new object that the caller must delete.
    const std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
    if (!key || TableGivesKeyTo(table, *key, item->GetId())) continue;
    const wxString text = item->GetItemLabel();
    item->SetItemLabel(text.BeforeFirst('\t') + "    " + text.AfterFirst('\t'));
  }
}

}  // namespace

void KeepMenuKeysToTheTable(wxMenuBar& menus, const std::vector<wxAcceleratorEntry>& table) {
  for (size_t i = 0; i < menus.GetMenuCount(); ++i) Reconcile(*menus.GetMenu(i), table);
}

}  // namespace app
