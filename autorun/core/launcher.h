// Starting the programs that the start menu hands files, folders, addresses
// and the settings panel to. Every command is an argument vector, never a
// shell string, so a path from a disc can never turn into a command.
#pragma once

#include <string>
#include <vector>

namespace autorun {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts argv[0] (a full path) with the arguments behind it and does not
  // wait for it. A program that cannot be started is not reported.
  virtual void Start(const std::vector<std::string>& argv) = 0;
};

// The desktop's opener (xdg-open), known by its full path.
class DesktopOpener {
 public:
  // opener: the opener's full path; "" opens nothing.
  DesktopOpener(Launcher& launcher, std::string opener);

  // Opens an absolute path or an address ("mailto:...") with the desktop's
  // default program, as the opener's one argument.
  void Open(const std::string& target) const;

 private:
  Launcher& launcher_;
  std::string opener_;
};

}  // namespace autorun
