/*
 * Finds a user folder by reading "user-dirs.dirs" afresh on each call, line by line, until a
 * matching line gives a usable folder. If the file cannot be opened or has no such line, the home
 * folder supplies the answer.
 */
#include "autorun/core/xdg_user_dirs.h"

#include <fstream>

namespace autorun {

namespace {

// A set configHome wins over home; "" tells XdgUserDir that there is no file to read.
std::string ConfigFile(const UserEnvironment& env) {
  if (!env.configHome.empty()) return env.configHome + "/user-dirs.dirs";
  if (!env.home.empty()) return env.home + "/.config/user-dirs.dirs";
  return std::string();
}

// A value as the file writes it: "$HOME/Documents" or "/abs/path", in quotes.
std::string ExpandValue(std::string value, const std::string& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  constexpr std::string_view kHome = "$HOME";
  if (value.starts_with(kHome)) {
    if (home.empty()) return std::string();
    // With home "/home/u", "$HOME/Music" becomes "/home/u/Music".
    return home + value.substr(kHome.size());
  }
  // A relative path counts as no value.
  return value.starts_with('/') ? value : std::string();
}

}  // namespace

std::string XdgUserDir(const UserEnvironment& env, std::string_view name) {
  const std::string key = "XDG_" + std::string(name) + "_DIR=";
  const std::string file = ConfigFile(env);
  if (!file.empty()) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      // The key has to open the line, so a line commented out with "#" does not match.
      if (line.starts_with(key)) {
        const std::string folder = ExpandValue(line.substr(key.size()), env.home);
        // An unusable value does not end the search; a later line with the same key can still
        // answer.
        if (!folder.empty()) return folder;
      }
    }
  }
  if (env.home.empty()) return std::string();
  return name == "DESKTOP" ? env.home + "/Desktop" : env.home;
}

}  // namespace autorun
