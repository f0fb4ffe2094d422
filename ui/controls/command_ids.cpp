/*
 * Translates between resource numbers and window IDs by way of XRC names, walking the command
 * table for the reverse direction and for the accelerators.
 */
#include "ui/controls/command_ids.h"

#include <string>

#include <wx/xrc/xmlres.h>

#include "shell/commands.h"

namespace app::cmd {

std::string XrcName(int resId) {
  const Command* command = FindCommand(resId);
  if (command && command->stockName) return command->stockName;
  // A command without a stock name, say number 200, becomes "ID_200".
  return "ID_" + std::to_string(resId);
}

// A stock name resolves to the toolkit's own ID.
int WinId(int resId) { return wxXmlResource::GetXRCID(XrcName(resId).c_str()); }

int ResId(int winId) {
  for (const Command& command : kCommands)
    if (WinId(command.id) == winId) return command.id;
  return 0;
}

std::vector<wxAcceleratorEntry> OwnAccelerators() {
  std::vector<wxAcceleratorEntry> entries;
  for (const Command& command : kCommands) {
    for (const char* key : command.keys) {
      wxAcceleratorEntry entry;
      // Empty key slots and texts that do not parse are skipped.
      if (key && entry.FromString(key)) {
        entry.Set(entry.GetFlags(), entry.GetKeyCode(), WinId(command.id));
        entries.push_back(entry);
      }
    }
  }
  return entries;
}

}  // namespace app::cmd
