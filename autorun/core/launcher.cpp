#include "autorun/core/launcher.h"

#include <filesystem>
#include <system_error>

namespace autorun {

void OpenWithDesktop(Launcher& launcher, const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  launcher.Start({"xdg-open", ec ? path : absolute.string()});
}

}  // namespace autorun
