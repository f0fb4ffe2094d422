// A launcher that records the argument vectors it is asked to start.
#pragma once

#include <string>
#include <vector>

#include "autorun/launcher.h"

namespace testsupport {

class RecordingLauncher : public autorun::Launcher {
 public:
  void Start(const std::vector<std::string>& argv) override { started.push_back(argv); }
  std::vector<std::vector<std::string>> started;
};

}  // namespace testsupport
