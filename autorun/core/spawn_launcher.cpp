/*
 * Starts programs without waiting for them. Start copies the arguments and builds a filtered
 * environment, turns both into null-terminated pointer arrays, spawns the child and remembers its
 * process ID. Remembered children are polled at the next start and at destruction.
 */
#include "autorun/core/spawn_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string_view>

#include "autorun/core/program_search.h"

extern char** environ;

namespace autorun {

namespace {

constexpr std::string_view kPathPrefix = "PATH=";

// This program's environment with only the absolute entries of PATH.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with(kPathPrefix)) {
      env.push_back(std::string(kPathPrefix) +
                    AbsolutePathEntries(text.substr(kPathPrefix.size())));
    } else {
      env.emplace_back(text);
    }
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers refer into the strings of texts, so that vector must stay alive and unchanged
  // until the spawn call returns. The extra slot holds the null that ends the array.
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

class SpawnActions {
 public:
  SpawnActions() {
    ::posix_spawn_file_actions_init(&actions_);
    // Descriptors opened by libraries without close-on-exec stay here too.
    ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
  }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  // A copy would destroy the same spawn actions twice.
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

SpawnLauncher::~SpawnLauncher() { ReapFinished(); }

void SpawnLauncher::ReapFinished() {
  // With WNOHANG, 0 means the child is still running and stays in the list. Its ID means it has
  // ended and is now collected; -1 means there is nothing to wait for, so that entry goes too.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SpawnLauncher::Start(const std::vector<std::string>& argv) {
  ReapFinished();
  // posix_spawn does no PATH search, so a relative name would be taken from the current folder.
  if (argv.empty() || !argv[0].starts_with('/')) return;
  // posix_spawn takes pointers to non-const characters, hence a copy of the caller's arguments.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = ChildEnvironment();
  const std::vector<char*> argp = Pointers(args);
  const std::vector<char*> envp = Pointers(env);
  const SpawnActions actions;
  pid_t pid = 0;
  // pid is a child's ID only when the call returns 0; after a failure nothing is remembered.
  if (::posix_spawn(&pid, argp[0], actions.get(), nullptr, argp.data(), envp.data()) == 0)
    children_.push_back(pid);
}

}  // namespace autorun
