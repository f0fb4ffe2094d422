// Starting the programs that the start menu hands files, folders and the
// settings panel to. Every command is an argument vector, never a shell
// string, so a path from a disc can never turn into a command.
#pragma once

#include <string>
#include <vector>

namespace autorun {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts argv[0] with the arguments behind it and does not wait for it.
  // A program that cannot be started is not reported.
  virtual void Start(const std::vector<std::string>& argv) = 0;
};

// Opens a file or folder with the desktop's default program. A relative
// path is made absolute first, so the opener never takes it for an option
// or a URL.
void OpenWithDesktop(Launcher& launcher, const std::string& path);

}  // namespace autorun
