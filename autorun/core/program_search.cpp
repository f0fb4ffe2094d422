/*
 * Looks programs up in a PATH value without running anything. One walker splits the value and
 * passes on absolute folders only; the search stops it at the first hit, while the PATH filter
 * lets it run to the end.
 */
#include "autorun/core/program_search.h"

#include <unistd.h>

#include <functional>

namespace autorun {

namespace {

constexpr std::string_view kSettingsPrograms[] = {
    "gnome-control-center", "systemsettings", "xfce4-settings-manager", "mate-control-center",
    "cinnamon-settings",    "lxqt-config",    "budgie-control-center",
};

// Calls visit with each absolute folder of pathEnv, in order, until it
// returns true.
void ForEachAbsoluteFolder(std::string_view pathEnv,
                           const std::function<bool(std::string_view)>& visit) {
  std::size_t start = 0;
  // The end position itself is still visited, as the empty entry behind a trailing ":" starts
  // there. The last entry sets start one past the size, which ends the loop.
  while (start <= pathEnv.size()) {
    std::size_t end = pathEnv.find(':', start);
    if (end == std::string_view::npos) end = pathEnv.size();
    const std::string_view folder = pathEnv.substr(start, end - start);
    if (folder.starts_with('/') && visit(folder)) return;
    start = end + 1;
  }
}

}  // namespace

std::string FindProgram(std::string_view program, std::string_view pathEnv) {
  std::string found;
  // A name with a slash could lead out of the folder being searched, so it is never looked up.
  if (program.empty() || program.find('/') != std::string_view::npos) return found;
  ForEachAbsoluteFolder(pathEnv, [&](std::string_view folder) {
    std::string candidate = std::string(folder) + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) != 0) return false;
    found = std::move(candidate);
    return true;
  });
  return found;
}

std::string AbsolutePathEntries(std::string_view pathEnv) {
  std::string kept;
  ForEachAbsoluteFolder(pathEnv, [&](std::string_view folder) {
    // The separator goes only between kept entries: "/usr/bin::.:/bin" becomes "/usr/bin:/bin".
    if (!kept.empty()) kept += ':';
    kept += folder;
    return false;
  });
  return kept;
}

std::string FindSettingsProgram(std::string_view pathEnv) {
  // The order of the list outranks the order of PATH: an earlier program in the last folder wins
  // over a later one in the first.
  for (std::string_view program : kSettingsPrograms) {
    std::string found = FindProgram(program, pathEnv);
    if (!found.empty()) return found;
  }
  return std::string();
}

}  // namespace autorun
