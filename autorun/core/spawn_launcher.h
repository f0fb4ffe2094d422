// The real launcher: posix_spawnp with the argument vector as given.
#pragma once

#include <sys/types.h>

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

  void Start(const std::vector<std::string>& argv) override;

 private:
  // Children are started without waiting; the ones that have ended are
  // collected at each start so none lingers as a zombie.
  void ReapFinished();

  std::vector<pid_t> children_;
};

}  // namespace autorun
