/*
 * Carries out the page's macro links. Carry decodes the URL, strips the scheme and picks a fixed
 * command; any other text goes to OpenPath, which turns it into a path on this system and gives it
 * to the desktop opener.
 */
#include "autorun/core/macro_links.h"

#include "autorun/core/paths.h"
#include "autorun/core/text_search.h"
#include "autorun/core/url_decode.h"

namespace autorun {

namespace {

constexpr std::string_view kScheme = "macro:";

}  // namespace

MacroLinks::MacroLinks(Launcher& launcher, const DesktopOpener& desktop, FolderTokens tokens,
                       std::string settingsProgram)
    : launcher_(launcher),
      desktop_(desktop),
      tokens_(std::move(tokens)),
      settingsProgram_(std::move(settingsProgram)) {}

MacroOutcome MacroLinks::Carry(std::string_view url) {
  // Decoding comes first, so that blanks written in encoded form are trimmed too and the scheme is
  // tested on plain text.
  const std::string link = Trim(UrlDecode(url));
  if (!link.starts_with(kScheme)) return MacroOutcome::NotMacro;
  const std::string command = Trim(std::string_view(link).substr(kScheme.size()));
  if (command == "close") return MacroOutcome::Close;
  if (command == "controlpanel") {
    if (!settingsProgram_.empty()) launcher_.Start({settingsProgram_});
  } else if (command == "mycomputer") {
    desktop_.Open("/");
  } else {
    // A path that does not exist is silently ignored, and the link still counts as carried out.
    OpenPath(command);
  }
  return MacroOutcome::Carried;
}

void MacroLinks::OpenPath(std::string_view withTokens) {
  std::string path = Trim(ReplaceFolderTokens(withTokens, tokens_));
  // The path is cut at a zero byte before the existence test, so the test and the opener get the
  // same text. Slashes are converted after the tokens are replaced: "docs\manual.pdf" becomes
  // "docs/manual.pdf" and then lies below the disc's folder.
  path = ToSlashes(path.substr(0, path.find('\0')));
  if (path.empty()) return;
  // Wherever the menu was started from, the disc's folder is the one its
  // links mean.
  if (!path.starts_with('/')) path = tokens_.cdrompath + "/" + path;
  if (FileExists(path) || DirectoryExists(path)) desktop_.Open(path);
}

}  // namespace autorun
