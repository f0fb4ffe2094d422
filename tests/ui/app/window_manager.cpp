#include "tests/ui/app/window_manager.h"

#include <chrono>
#include <memory>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {
namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

bool g_badWindow = false;
int NoteBadWindow(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) g_badWindow = true;
  return 0;
}

// The window that a property of `window` names, or None.
Window WindowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  Window named = None;
  if (status == Success && type == XA_WINDOW && count == 1 && data)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return named;
}

// A window manager of the freedesktop.org kind names its check
// window on the root window once it has taken the screen, and the check
// window names itself. A manager that has gone leaves the root's property
// behind, naming a window that no longer exists: that is no manager.
bool ManagerAnnounced(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window named = WindowProperty(display, DefaultRootWindow(display), check);
  if (named == None) return false;
  XSync(display, False);
  g_badWindow = false;
  const auto previous = XSetErrorHandler(NoteBadWindow);
  const Window self = WindowProperty(display, named, check);
  XSync(display, False);
  XSetErrorHandler(previous);
  return !g_badWindow && self == named;
}

}  // namespace

WindowManager::WindowManager() {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return;
  if (ManagerAnnounced(display.get())) {
    running_ = true;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char program[] = "openbox";
  char noSession[] = "--sm-disable";
  char* argv[] = {program, noSession, nullptr};
  if (posix_spawnp(&pid_, program, &actions, nullptr, argv, environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pid_ <= 0) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!running_ && std::chrono::steady_clock::now() < until) {
    running_ = ManagerAnnounced(display.get());
    if (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

}  // namespace testsupport
