// The user's folder list ("user-dirs.dirs") on any bytes: whatever it holds,
// a folder the start menu opens for a token is an absolute path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autorun/core/xdg_user_dirs.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzing::ScratchFolder folder;
  folder.Hold("user-dirs.dirs", std::string_view(reinterpret_cast<const char*>(data), size));

  autorun::UserEnvironment env;
  env.home = "/home/user";
  env.configHome = folder.Path();
  for (const std::string_view name : {"DOCUMENTS", "DESKTOP", "MUSIC"}) {
    const std::string dir = autorun::XdgUserDir(env, name);
    if (dir.empty() || dir.front() != '/') __builtin_trap();
  }
  // Without a home folder a "$HOME" entry gives nothing, never a relative path.
  env.home.clear();
  for (const std::string_view name : {"DOCUMENTS", "DESKTOP"}) {
    const std::string dir = autorun::XdgUserDir(env, name);
    if (!dir.empty() && dir.front() != '/') __builtin_trap();
  }
  return 0;
}
