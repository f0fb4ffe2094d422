#include "autorun/core/macro_links.h"

#include "autorun/core/paths.h"
#include "autorun/core/text_search.h"
#include "autorun/core/url_decode.h"

namespace autorun {

namespace {

constexpr std::string_view kScheme = "macro:";

}  // namespace

MacroLinks::MacroLinks(Launcher& launcher, FolderTokens tokens, std::string settingsProgram)
    : launcher_(launcher), tokens_(std::move(tokens)), settingsProgram_(std::move(settingsProgram)) {}

MacroOutcome MacroLinks::Carry(std::string_view url) {
  const std::string link = Trim(UrlDecode(url));
  if (!link.starts_with(kScheme)) return MacroOutcome::NotMacro;
  const std::string command = Trim(std::string_view(link).substr(kScheme.size()));
  if (command == "close") return MacroOutcome::Close;
  if (command == "controlpanel") {
    if (!settingsProgram_.empty()) launcher_.Start({settingsProgram_});
  } else if (command == "mycomputer") {
    launcher_.Start({"xdg-open", "/"});
  } else {
    OpenPath(command);
  }
  return MacroOutcome::Carried;
}

void MacroLinks::OpenPath(std::string_view withTokens) {
  std::string path = Trim(ReplaceFolderTokens(withTokens, tokens_));
  path = ToSlashes(path.substr(0, path.find('\0')));
  if (FileExists(path) || DirectoryExists(path)) OpenWithDesktop(launcher_, path);
}

}  // namespace autorun
