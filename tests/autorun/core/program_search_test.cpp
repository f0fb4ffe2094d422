/*
 * Checks how a program is found along a list of folders written like PATH, and that empty and
 * relative entries are passed over, because they would lead to the current folder. Small scripts
 * in temporary folders stand for the programs and are never run. The lists are handed in as
 * arguments, so the PATH of the test run has no influence, and an empty string means that nothing
 * was found.
 */
#include "autorun/core/program_search.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

// The mode makes the difference: the same file without its execute bits is skipped by the search.
void WriteProgram(const testsupport::TempDir& dir, const std::string& name) {
  testsupport::WriteFile(dir.File(name), "#!/bin/sh\n");
  ::chmod(dir.File(name).c_str(), 0755);
}

// The disc as the current folder, with an opener of its own, reached by an
// empty entry, by "." and by a relative folder.
TEST(FindProgram, NeverLooksInRelativeEntries) {
  testsupport::TempDir disc;
  testsupport::TempDir system;
  std::filesystem::create_directories(disc.path() / "bin");
  WriteProgram(disc, "xdg-open");
  WriteProgram(disc, "bin/xdg-open");
  WriteProgram(system, "xdg-open");
  testsupport::ScopedCwd cwd(disc.path());

  const std::string systemPath = system.path().string();
  // The leading colon is an empty entry, which a shell takes for the current folder, where a
  // runnable xdg-open lies ready.
  EXPECT_EQ(autorun::FindProgram("xdg-open", ":" + systemPath), system.File("xdg-open"));
  EXPECT_EQ(autorun::FindProgram("xdg-open", ".:bin:" + systemPath + ":"), system.File("xdg-open"));
  EXPECT_EQ(autorun::FindProgram("xdg-open", "::bin:."), "");
  EXPECT_EQ(autorun::FindProgram("xdg-open", ""), "");
  // A name with a slash is refused, although this absolute entry does hold a runnable
  // bin/xdg-open.
  EXPECT_EQ(autorun::FindProgram("bin/xdg-open", disc.path().string()), "");
  EXPECT_EQ(autorun::FindProgram("", systemPath), "");
}

TEST(FindProgram, TakesTheFirstRunnableOne) {
  testsupport::TempDir first;
  testsupport::TempDir second;
  testsupport::WriteFile(first.File("xdg-open"), "not runnable");
  WriteProgram(second, "xdg-open");
  EXPECT_EQ(autorun::FindProgram("xdg-open", first.path().string() + ":" + second.path().string()),
            second.File("xdg-open"));
}

TEST(AbsolutePathEntries, DropsEmptyAndRelativeEntries) {
  EXPECT_EQ(autorun::AbsolutePathEntries("/usr/bin:/bin"), "/usr/bin:/bin");
  // Split at the colons this gives "", "/usr/bin", "", ".", "bin", "/bin" and "", of which two
  // begin with a slash.
  EXPECT_EQ(autorun::AbsolutePathEntries(":/usr/bin::.:bin:/bin:"), "/usr/bin:/bin");
  EXPECT_EQ(autorun::AbsolutePathEntries("."), "");
  EXPECT_EQ(autorun::AbsolutePathEntries(""), "");
}

TEST(FindSettingsProgram, TakesTheFirstDesktopsProgramOnThePath) {
  testsupport::TempDir first;
  testsupport::TempDir second;
  WriteProgram(second, "xfce4-settings-manager");
  const std::string path = first.path().string() + "::" + second.path().string();
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("xfce4-settings-manager"));

  // Both programs now lie in one folder, so the order of the known names decides and not the order
  // of the path.
  WriteProgram(second, "gnome-control-center");
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("gnome-control-center"));

  testsupport::WriteFile(first.File("systemsettings"), "not runnable");
  EXPECT_EQ(autorun::FindSettingsProgram(path), second.File("gnome-control-center"));

  EXPECT_EQ(autorun::FindSettingsProgram(first.path().string()), "");
  EXPECT_EQ(autorun::FindSettingsProgram(""), "");
}

}  // namespace
