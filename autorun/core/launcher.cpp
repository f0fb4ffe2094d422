/*
 * Passes targets to the desktop's opener through a Launcher held by reference, which must outlive
 * this object.
 */
#include "autorun/core/launcher.h"

namespace autorun {

DesktopOpener::DesktopOpener(Launcher& launcher, std::string opener)
    : launcher_(launcher), opener_(std::move(opener)) {}

void DesktopOpener::Open(const std::string& target) const {
  if (!opener_.empty()) launcher_.Start({opener_, target});
}

}  // namespace autorun
