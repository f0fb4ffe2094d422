// writeprofile, as scripts/run uses it to name the simulator's port in the
// demo folder's settings: the user's other settings survive, a link stays a
// link, and a failure shows in the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Runs the tool with `args`; its exit status, or -1 when it did not exit.
int RunTool(std::vector<std::string> args) {
  // The tool's path serves both as the file to run and as the child's argv[0].
  args.insert(args.begin(), WRITEPROFILE_PATH);
  std::vector<char*> argv;
  // These pointers refer into the strings of args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Discards the child's error output, so expected failures do not clutter the test log.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A tool killed by a signal also gives -1, which matches none of the statuses the tests expect.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(WriteProfile, ReplacesThePortThroughALinkAndKeepsTheRest) {
  TempDir dir;
  fs::create_directory(dir.path() / "mine");
  const std::string target = dir.File("mine/settings.ini");
  // The key is spelled differently in [setup] and appears again in [print]. The tool must match it
  // regardless of case, write it as the caller spells it, and change it in the named section only.
  WriteFile(target,
            "; my limits\r\n[setup]\r\nSpO2Low=88\r\ndefaultcom=ttyUSB0\r\nUnits=1\r\n"
            "\r\n[print]\r\nDefaultCOM=keep\r\n");
  ::chmod(target.c_str(), 0600);
  const std::string link = dir.File("Pulvane-KR-KRZ.ini");
  // The relative target is resolved from the link's own folder, not from the working folder.
  fs::create_symlink("mine/settings.ini", link);

  ASSERT_EQ(RunTool({link, "setup", "DefaultCOM", "pts/7"}), 0);

  // Replacing the file by renaming a new one over the given path would turn the link into a plain
  // file.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target),
            "; my limits\r\n[setup]\r\nSpO2Low=88\r\nDefaultCOM=pts/7\r\nUnits=1\r\n"
            "\r\n[print]\r\nDefaultCOM=keep\r\n");
  // The mode set above, 0600, must also survive the rewrite.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WriteProfile, CreatesAMissingFileWithTheSection) {
  TempDir dir;
  const std::string file = dir.File("Pulvane-KR-KRZ.ini");
  ASSERT_EQ(RunTool({file, "setup", "DefaultCOM", "pts/3"}), 0);
  EXPECT_EQ(ReadFile(file), "[setup]\r\nDefaultCOM=pts/3\r\n");
}

struct FailCase {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's folder
  int status;
};

class WriteProfileFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(WriteProfileFails, SaysSoInItsStatusAndWritesNothing) {
  TempDir dir;
  // A copy, because the parameter is const and shared, while the folder differs for each test.
  std::vector<std::string> args = GetParam().args;
  for (auto& a : args)
    if (a.rfind("@", 0) == 0) a = dir.path().string() + a.substr(1);
  EXPECT_EQ(RunTool(args), GetParam().status);
  // An empty folder rules out a partly written a.ini as well as a newly made "none" folder.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// Status 2 answers a wrong number of arguments, here three or five instead of four; status 1
// answers a well-formed call whose file cannot be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProfileFails,
    ::testing::Values(FailCase{"NoValue", {"@/a.ini", "setup", "DefaultCOM"}, 2},
                      FailCase{"OneTooMany", {"@/a.ini", "setup", "DefaultCOM", "pts/1", "x"}, 2},
                      FailCase{
                          "FolderMissing", {"@/none/a.ini", "setup", "DefaultCOM", "pts/1"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
