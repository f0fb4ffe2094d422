// A launcher that records the argument vectors it is asked to start.
#pragma once

#include <string>
#include <vector>

#include "autorun/core/launcher.h"

namespace testsupport {

using Argv = std::vector<std::string>;

// The desktop opener the tests hand their openings to.
inline constexpr const char* kOpener = "/usr/bin/xdg-open";

class RecordingLauncher : public autorun::Launcher {
 public:
  void Start(const Argv& argv) override { started.push_back(argv); }
  std::vector<Argv> started;
};

// Expected argument vectors written with "@" for the disc's folder.
inline std::vector<Argv> OnDisc(std::vector<Argv> expected, const std::string& root) {
  for (Argv& argv : expected) {
    for (std::string& arg : argv) {
      if (arg.starts_with("@")) arg = root + arg.substr(1);
    }
  }
  return expected;
}

}  // namespace testsupport
