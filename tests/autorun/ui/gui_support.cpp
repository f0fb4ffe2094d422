#include "tests/autorun/ui/gui_support.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>

extern char** environ;

namespace testsupport {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (loop && loop->Pending()) loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    // Idle work includes deleting windows after Destroy, so waiting for a window to vanish depends
    // on this call.
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void CopySampleDisc(const std::string& folder) {
  std::filesystem::copy(
      AUTORUN_SAMPLE_DISC, folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

ProgramRun::ProgramRun(const std::string& folder, const std::string& name,
                       const std::string& runtimeDir, const std::vector<std::string>& extraEnv,
                       const std::string& cwd) {
  const std::string program = folder + "/" + name;
  // A copy already there may be running: writing over it would fail.
  std::filesystem::copy_file(AUTORUN_PROGRAM, program,
                             std::filesystem::copy_options::skip_existing);
  std::vector<std::string> replaced = extraEnv;
  replaced.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
  auto isReplaced = [&](std::string_view entry) {
    for (const std::string& own : replaced) {
      if (entry.substr(0, entry.find('=') + 1) ==
          std::string_view(own).substr(0, own.find('=') + 1))
        return true;
    }
    return false;
  };
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    if (!isReplaced(*entry)) env.emplace_back(*entry);
  }
  env.insert(env.end(), replaced.begin(), replaced.end());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  if (!cwd.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
  ::posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool ProgramRun::Running() {
  if (pid_ <= 0 || ended_) return false;
  // A successful wait reaps the child and its pid may then be reused, so ended_ prevents a second
  // wait or a kill of an unrelated process.
  if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

int ProgramRun::WaitForExit(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // An end by signal is reported as in a shell: SIGKILL, 9, gives 137.
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

}  // namespace testsupport
