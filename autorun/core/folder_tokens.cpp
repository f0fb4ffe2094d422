/*
 * Turns folder tokens in link text into real folders. LinuxFolderTokens builds the table from the
 * disc's folder and the user's environment, and ReplaceFolderTokens applies it one token after the
 * other.
 */
#include "autorun/core/folder_tokens.h"

#include <cstdlib>

#include "autorun/core/text_search.h"
#include "autorun/core/xdg_user_dirs.h"

namespace autorun {

std::string ReplaceFolderTokens(std::string_view text, const FolderTokens& tokens) {
  const std::pair<std::string_view, const std::string*> order[] = {
      {"syspath", &tokens.syspath},           {"winpath", &tokens.winpath},
      {"progfilepath", &tokens.progfilepath}, {"cdrompath", &tokens.cdrompath},
      {"mydocpath", &tokens.mydocpath},       {"favpath", &tokens.favpath},
      {"deskpath", &tokens.deskpath},         {"progmenupath", &tokens.progmenupath},
  };
  std::string result(text);
  // Each pass works on the result of the one before, so the order of the table matters. With
  // cdrompath as "/media/disc", "cdrompath\docs" becomes "/media/disc\docs"; the backslash is left
  // for the caller.
  for (const auto& [token, folder] : order) result = ReplaceFirst(result, token, *folder);
  return result;
}

UserEnvironment UserEnvironment::FromProcess() {
  auto get = [](const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a std::string must not be built from.
    return value ? std::string(value) : std::string();
  };
  return UserEnvironment{get("HOME"), get("XDG_CONFIG_HOME"), get("XDG_DATA_HOME")};
}

FolderTokens LinuxFolderTokens(std::string rootDir, const UserEnvironment& env) {
  FolderTokens tokens;
  tokens.syspath = "/usr/bin";
  tokens.winpath = "/usr";
  tokens.progfilepath = "/opt";
  tokens.cdrompath = std::move(rootDir);
  tokens.mydocpath = XdgUserDir(env, "DOCUMENTS");
  tokens.deskpath = XdgUserDir(env, "DESKTOP");
  // XDG_DATA_HOME takes precedence over the default below HOME; with neither set the token stays
  // "".
  if (!env.dataHome.empty()) {
    tokens.progmenupath = env.dataHome + "/applications";
  } else if (!env.home.empty()) {
    tokens.progmenupath = env.home + "/.local/share/applications";
  }
  return tokens;
}

}  // namespace autorun
