#include "autorun/core/spawn_launcher.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = ::getenv(name);
    // Copied before setenv runs, as that call may invalidate the text getenv points to.
    if (old) old_ = old;
    // Kept apart from old_ because a variable that was not set must be removed again, not set to
    // an empty text.
    hadOld_ = old != nullptr;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (hadOld_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // The pointer is kept without a copy, so the name has to outlive the object, as a literal does.
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

// Looks every 10 ms for at most 20 s, so a slow machine does not fail the test and a fast one
// hardly waits.
bool WaitForFile(const std::filesystem::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(SpawnLauncher, PassesEachArgumentAsItStandsWithoutAShell) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  const std::string name = "a;touch pwned $(touch pwned2) `touch pwned3` 'q\" & b";
  {
    autorun::SpawnLauncher launcher;
    launcher.Start({"/usr/bin/touch", dir.File(name)});
    ASSERT_TRUE(WaitForFile(dir.path() / name));
  }
  // A shell would have run the touch commands inside the name and left their files here, in the
  // current folder, so a single entry is allowed.
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string(), name);
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

// A start that cannot run is dropped without a word, and the launcher
// still starts the next program.
TEST(SpawnLauncher, AProgramThatIsNotThereLeavesTheNextStartWorking) {
  testsupport::TempDir dir;
  autorun::SpawnLauncher launcher;
  launcher.Start({"/no/such-program-for-the-menu"});
  launcher.Start({});
  launcher.Start({"/usr/bin/touch", dir.File("after")});
  EXPECT_TRUE(WaitForFile(dir.path() / "after"));
}

// A program not named by its full path would be looked up somewhere.
TEST(SpawnLauncher, StartsNoProgramWithoutItsFullPath) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  testsupport::WriteFile(dir.File("here"), "#!/bin/sh\ntouch started\n");
  ::chmod(dir.File("here").c_str(), 0755);
  {
    autorun::SpawnLauncher launcher;
    launcher.Start({"here"});
    launcher.Start({"./here"});
    launcher.Start({"touch", dir.File("touched")});
  }
  // A start that never happened gives no sign, so a wrongly started program gets 200 ms to leave
  // its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "started"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "touched"));
}

// The child sees none of the descriptors this process holds, close-on-exec
// or not, and a PATH without the entries that name the current folder.
TEST(SpawnLauncher, TheChildGetsNoDescriptorsAndNoRelativePath) {
  testsupport::TempDir dir;
  const int open = ::open(dir.File("held").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(open, 0);
  const int held = ::dup2(open, 57);
  ASSERT_EQ(held, 57);
  const std::string report = dir.File("report");
  {
    ScopedEnv path("PATH", ":.:bin:/usr/bin:/bin");
    autorun::SpawnLauncher launcher;
    launcher.Start(
        {"/bin/sh", "-c",
         "ls /proc/self/fd > \"$1.tmp\"; echo \"$PATH\" >> \"$1.tmp\"; mv \"$1.tmp\" \"$1\"", "sh",
         report});
    ASSERT_TRUE(WaitForFile(report));
  }
  ::close(held);
  ::close(open);
  // ls lists its own descriptor for the folder it reads as well.
  EXPECT_EQ(testsupport::ReadFile(report), "0\n1\n2\n3\n/usr/bin:/bin\n");
}

}  // namespace
