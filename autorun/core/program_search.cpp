#include "autorun/core/program_search.h"

#include <unistd.h>

namespace autorun {

namespace {

constexpr std::string_view kSettingsPrograms[] = {
    "gnome-control-center", "systemsettings",     "xfce4-settings-manager", "mate-control-center",
    "cinnamon-settings",    "lxqt-config",        "budgie-control-center",
};

std::string FindInPath(std::string_view program, std::string_view pathEnv) {
  std::size_t start = 0;
  while (start <= pathEnv.size()) {
    std::size_t end = pathEnv.find(':', start);
    if (end == std::string_view::npos) end = pathEnv.size();
    const std::string_view folder = pathEnv.substr(start, end - start);
    if (!folder.empty()) {
      const std::string candidate = std::string(folder) + "/" + std::string(program);
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::string();
}

}  // namespace

std::string FindSettingsProgram(std::string_view pathEnv) {
  for (std::string_view program : kSettingsPrograms) {
    std::string found = FindInPath(program, pathEnv);
    if (!found.empty()) return found;
  }
  return std::string();
}

}  // namespace autorun
