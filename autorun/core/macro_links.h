// The page's own "macro:" links: close the menu, open the settings panel or
// the computer folder, or open a file or folder named with folder tokens.
#pragma once

#include <string>
#include <string_view>

#include "autorun/core/folder_tokens.h"
#include "autorun/core/launcher.h"

namespace autorun {

enum class MacroOutcome {
  NotMacro,  // an ordinary link: the browser follows it
  Carried,   // a macro link, carried out (or nothing to do): the page stays
  Close,     // "macro:close": the menu ends
};

class MacroLinks {
 public:
  // settingsProgram: the full path of what "controlpanel" starts; "" starts
  // nothing. A path that is not absolute lies in the disc's folder, which
  // the token cdrompath stands for.
  MacroLinks(Launcher& launcher, const DesktopOpener& desktop, FolderTokens tokens,
             std::string settingsProgram);

  // Decodes the URL, and when it is a macro link carries out its command.
  MacroOutcome Carry(std::string_view url);

 private:
  void OpenPath(std::string_view withTokens);

  Launcher& launcher_;
  const DesktopOpener& desktop_;
  FolderTokens tokens_;
  std::string settingsProgram_;
};

}  // namespace autorun
