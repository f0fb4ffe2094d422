// The real launcher: posix_spawn with the argument vector as given. The child
// gets none of this program's descriptors beyond the standard three, and a
// PATH without relative entries, so that the programs it runs in turn are
// not looked up in the current folder either.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "autorun/core/launcher.h"

namespace autorun {

class SpawnLauncher : public Launcher {
 public:
  SpawnLauncher() = default;
  SpawnLauncher(const SpawnLauncher&) = delete;
  SpawnLauncher& operator=(const SpawnLauncher&) = delete;
  // Collects the children that have ended; the others are left to the
  // system when this program ends before them.
  ~SpawnLauncher() override;

  // A program not named by its full path is not started.
  void Start(const std::vector<std::string>& argv) override;

 private:
  // Children are started without waiting; the ones that have ended are
  // collected at each start so none lingers as a zombie.
  void ReapFinished();

  std::vector<pid_t> children_;
};

}  // namespace autorun
