#include "autorun/core/spawn_launcher.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "autorun/core/program_search.h"
#include "tests/support/temp_dir.h"

namespace {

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
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string(), name);
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

TEST(SpawnLauncher, AProgramThatIsNotThereIsNotReported) {
  autorun::SpawnLauncher launcher;
  launcher.Start({"no-such-program-for-the-menu"});
  launcher.Start({});
}

void WriteProgram(const testsupport::TempDir& dir, const std::string& name) {
  testsupport::WriteFile(dir.File(name), "#!/bin/sh\n");
  ::chmod(dir.File(name).c_str(), 0755);
}

TEST(FindSettingsProgram, TakesTheFirstDesktopsProgramOnThePath) {
  testsupport::TempDir first;
  testsupport::TempDir second;
  WriteProgram(second, "xfce4-settings-manager");
  const std::string path = first.path().string() + "::" + second.path().string();
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("xfce4-settings-manager"));

  WriteProgram(second, "gnome-control-center");
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("gnome-control-center"));

  testsupport::WriteFile(first.File("systemsettings"), "not runnable");
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("gnome-control-center"));

  EXPECT_EQ(autorun::FindSettingsProgram(first.path().string()), "");
  EXPECT_EQ(autorun::FindSettingsProgram(""), "");
}

}  // namespace
