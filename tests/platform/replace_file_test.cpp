/*
 * Checks that replacing a file's content leaves everything around it as it was: its permissions,
 * the links that lead to it and the number of entries in its folder. Most tests write through one
 * helper that hands ReplaceFile a callback filling a file descriptor, then look at the result with
 * plain file calls. The last test goes through the profile writer instead, to show that a settings
 * file behind a link is updated in the same way.
 */
#include "platform/replace_file.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/profile.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// True just for the result Done. The callback gets an open descriptor and writes the whole text
// from offset 0; its own success is what it returns to ReplaceFile.
bool WriteText(const std::string& path, const std::string& text) {
  return platform::ReplaceFile(path, [&text](int fd) {
           return platform::WriteAllAt(fd, text, 0);
         }) == platform::ReplaceResult::Done;
}

// Uses stat and so follows links, giving the bits of the target; the mask drops the file type.
mode_t PermissionsOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Counts what is in the folder itself, not in its subfolders; a temporary file left behind would
// raise the number.
std::size_t EntriesIn(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

// The longest names a folder holds: a temporary name made from the target's
// would not fit beside them.
class LongName : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongName, IsWrittenAndReplaced) {
  testsupport::TempDir dir;
  // The four characters of .dat are part of the length: for 255, 251 times n plus .dat.
  const std::string path = dir.File(std::string(GetParam() - 4, 'n') + ".dat");
  ASSERT_TRUE(WriteText(path, "first"));
  // The first write creates the file, the second replaces it; both need a temporary name that
  // fits.
  ASSERT_TRUE(WriteText(path, "second"));
  EXPECT_EQ(testsupport::ReadFile(path), "second");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongName, ::testing::Values(249u, 250u, 254u, 255u),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
  testsupport::TempDir dir;
  const std::string path = dir.File("patient.dat");
  testsupport::WriteFile(path, "old");
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(WriteText(path, "new"));
  EXPECT_EQ(PermissionsOf(path), 0600u);
  EXPECT_EQ(testsupport::ReadFile(path), "new");
}

TEST(ReplaceFile, ANewFileGetsTheUsualPermissions) {
  testsupport::TempDir dir;
  const mode_t old = ::umask(022);
  const std::string path = dir.File("new.dat");
  const bool written = WriteText(path, "x");
  ::umask(old);
  ASSERT_TRUE(written);
  EXPECT_EQ(PermissionsOf(path), 0644u);
}

// How the link names its target: from the link's own folder or from the root.
struct LinkCase {
  const char* name;
  bool absolute;
};

class ThroughSymlink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ThroughSymlink, UpdatesTheTargetAndKeepsTheLink) {
  testsupport::TempDir dir;
  fs::create_directory(dir.path() / "real");
  const std::string target = dir.File("real/night.dat");
  testsupport::WriteFile(target, "old");
  ::chmod(target.c_str(), 0600);
  const std::string link = dir.File("night.dat");
  // The relative target counts from the folder of the link, not from the current directory of the
  // test, so the code has to resolve it there.
  fs::create_symlink(GetParam().absolute ? fs::path(target) : fs::path("real/night.dat"), link);

  ASSERT_TRUE(WriteText(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(testsupport::ReadFile(target), "new");
  EXPECT_EQ(PermissionsOf(target), 0600u);
  // Nothing is left in either folder beside the link and the target.
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
  EXPECT_EQ(EntriesIn(dir.path() / "real"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Links, ThroughSymlink,
                         ::testing::Values(LinkCase{"relative", false}, LinkCase{"absolute", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFile, AChainOfLinksReachesTheLastTarget) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.File("target.ini"), "old");
  fs::create_symlink("target.ini", dir.path() / "middle.ini");
  fs::create_symlink("middle.ini", dir.path() / "first.ini");
  // Stopping after one step would put a regular file in place of middle.ini, which the checks on
  // both links rule out.
  ASSERT_TRUE(WriteText(dir.File("first.ini"), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "first.ini"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "middle.ini"));
  EXPECT_EQ(testsupport::ReadFile(dir.File("target.ini")), "new");
}

TEST(ReplaceFile, ASettingsFileThatIsASymlinkStaysOne) {
  testsupport::TempDir dir;
  fs::create_directory(dir.path() / "kept");
  testsupport::WriteFile(dir.File("kept/settings.ini"), "[setup]\r\nPrLow=50\r\n");
  const std::string link = dir.File("Pulvane-KR-KRZ.ini");
  fs::create_symlink(dir.path() / "kept/settings.ini", link);
  ASSERT_TRUE(platform::WriteProfileString(link, "setup", "PrLow", "66"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(platform::GetProfileInt(dir.File("kept/settings.ini"), "setup", "PrLow", 0), 66);
}

}  // namespace
