// A window manager on the test display, for the tests of what a managed
// window goes through: the frame sizes it reports, maximising, restoring.
#pragma once

#include <sys/types.h>

namespace testsupport {

// Starts openbox on $DISPLAY unless a window manager runs there already, and
// ends the one it started. Running() is false where none can be had.
class WindowManager {
 public:
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  bool Running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

}  // namespace testsupport
