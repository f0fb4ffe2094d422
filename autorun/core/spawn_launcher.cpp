#include "autorun/core/spawn_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace autorun {

SpawnLauncher::~SpawnLauncher() { ReapFinished(); }

void SpawnLauncher::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SpawnLauncher::Start(const std::vector<std::string>& argv) {
  ReapFinished();
  if (argv.empty()) return;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0) children_.push_back(pid);
}

}  // namespace autorun
