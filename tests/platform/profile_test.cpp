/*
 * Holds the reading and writing of settings files to the behaviour of Windows profile files, and
 * checks what a write must leave alone. Most tests put a file into a temporary folder, call the
 * profile functions with its path and compare the bytes or the mode found afterwards. The failure
 * tests share one text of six settings and a helper that tries to overwrite all six, so that a
 * single write slipping through shows in the count. The last tests use the short calls that take
 * no path and find their file through the current directory, which they therefore change for their
 * own duration.
 */
#include "platform/profile.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

struct IntCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  int expected;
};

class ProfileIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ProfileIntTest, ReadsAsWindowsDoes) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  if (GetParam().file) WriteFile(path, GetParam().file);
  EXPECT_EQ(platform::GetProfileInt(path, "setup", "PrLow", 60), GetParam().expected);
}

// A number ends at the first character that is not a digit, so 72abc gives 72. Without a digit, as
// in an empty value or a lone sign, the default of 60 stands. No file here holds 60, so a fallback
// cannot pass for a value that was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntTest,
    ::testing::Values(IntCase{"NoFile", nullptr, 60},
                      IntCase{"NoSection", "[other]\r\nPrLow=70\r\n", 60},
                      IntCase{"NoKey", "[setup]\r\nPrHigh=70\r\n", 60},
                      IntCase{"Plain", "[setup]\r\nPrLow=70\r\n", 70},
                      IntCase{"LeadingBlanks", "[setup]\r\nPrLow=   70\r\n", 70},
                      IntCase{"BlanksAroundKey", "[setup]\r\n  PrLow  =  71  \r\n", 71},
                      IntCase{"Negative", "[setup]\r\nPrLow=-5\r\n", -5},
                      IntCase{"PlusSign", "[setup]\r\nPrLow=+5\r\n", 5},
                      IntCase{"TrailingText", "[setup]\r\nPrLow=72abc\r\n", 72},
                      IntCase{"NoDigits", "[setup]\r\nPrLow=abc\r\n", 60},
                      IntCase{"Empty", "[setup]\r\nPrLow=\r\n", 60},
                      IntCase{"SignOnly", "[setup]\r\nPrLow=-\r\n", 60},
                      IntCase{"CaseOfNames", "[SETUP]\r\nprlow=73\r\n", 73},
                      IntCase{"LfOnly", "[setup]\nPrLow=74\n", 74},
                      IntCase{"FirstOfTwo", "[setup]\r\nPrLow=75\r\nPrLow=76\r\n", 75},
                      IntCase{"KeyInLaterSection", "[a]\r\nPrLow=1\r\n[setup]\r\nPrLow=77\r\n", 77},
                      IntCase{"CommentedOut", "[setup]\r\n;PrLow=78\r\n", 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileString, IsCutToTheCallersBuffer) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  WriteFile(path, "[setup]\r\nDefaultCOM=ttyUSB0123456\r\n");
  // The size counts the closing zero of a C string, as on Windows: 10 leaves room for nine
  // characters, so ttyUSB0123456 is cut to ttyUSB012.
  EXPECT_EQ(platform::GetProfileString(path, "setup", "DefaultCOM", "", 10), "ttyUSB012");
  EXPECT_EQ(platform::GetProfileString(path, "setup", "Missing", "dflt", 10), "dflt");
  EXPECT_EQ(platform::GetProfileString(dir.File("none.ini"), "setup", "DefaultCOM", "", 10), "");
}

TEST(ProfileWrite, CreatesFileSectionAndKeyWithCrLf) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrLow", "65"));
  EXPECT_EQ(ReadFile(path), "[setup]\r\nPrLow=65\r\n");
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrHigh", "140"));
  EXPECT_EQ(ReadFile(path), "[setup]\r\nPrLow=65\r\nPrHigh=140\r\n");
}

TEST(ProfileWrite, KeepsOtherLinesAndReplacesInPlace) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  WriteFile(
      path,
      "; my settings\n[Other]\nPrLow=1\n\n[SETUP]\nprlow=50\n; note\nPort=COM3\n\n[last]\nx=1\n");
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrLow", "66"));
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "UnitSetup", "1"));
  // The write turns LF into CR LF throughout. The replaced line takes the caller's spelling, PrLow
  // for prlow, while the section header keeps its own. A new key goes after the last filled line
  // of its section, ahead of the blank line that parts it from [last]. PrLow under [Other] must
  // not be mistaken for the one in [SETUP].
  EXPECT_EQ(ReadFile(path),
            "; my settings\r\n[Other]\r\nPrLow=1\r\n\r\n[SETUP]\r\nPrLow=66\r\n; note\r\n"
            "Port=COM3\r\nUnitSetup=1\r\n\r\n[last]\r\nx=1\r\n");
  EXPECT_EQ(platform::GetProfileInt(path, "Other", "PrLow", 0), 1);
}

TEST(ProfileWrite, FailsCleanlyWhereTheFolderIsMissing) {
  testsupport::TempDir dir;
  EXPECT_FALSE(platform::WriteProfileString(dir.File("no/such/dir.ini"), "setup", "k", "v"));
}

// Six settings of a user, as the analysis dialog's OK writes them.
const std::string kSixSettings =
    "[setup]\r\nSaturationsHigh=94\r\nSaturationsLow=85\r\nPrHigh=120\r\nPrLow=50\r\n"
    "DesaturationsEvent=4\r\nPulseEvent=6\r\n";

// Gives the number of writes that succeeded, 0 to 6. It does not stop at the first failure, so
// each key gets its try, and errno on return is what the last call left.
int WriteSixSettings(const std::string& path) {
  int written = 0;
  for (const char* key :
       {"SaturationsHigh", "SaturationsLow", "PrHigh", "PrLow", "DesaturationsEvent", "PulseEvent"})
    written += platform::WriteProfileString(path, "setup", key, "7");
  return written;
}

// Uses lstat, so a symbolic link is reported as a link and not as what it points to. The struct
// starts zeroed, so a missing path gives mode 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode;
}

// Runs `run` in a child process as a user who cannot read `path` and gives
// its exit status. Root reads every file, so as root the child takes the ids
// of another user; anyone else loses the read bits of their own file.
int AsUserWhoCannotRead(const std::string& path, const std::function<int()>& run) {
  if (::geteuid() != 0) ::chmod(path.c_str(), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to go first: once the user id is given up, the process may no longer change
    // its group.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
    ::_exit(run());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // 254 stands for a child that was ended by a signal, 255 for one that could not change its ids;
  // both lie apart from the codes the test's own function returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

TEST(ProfileWrite, AFileThatCannotBeReadIsLeftWithEveryKey) {
  testsupport::TempDir dir;
  // A folder anyone may write in: a new file could take the old one's place.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string path = dir.File("Pulvane-KR-KRZ.ini");
  WriteFile(path, kSixSettings);
  ::chmod(path.c_str(), 0600);
  const int status = AsUserWhoCannotRead(path, [&path] {
    // The file holds 6 for this key, so anything but the default 99 proves that the child could
    // read it after all, and the writes would then show nothing.
    if (platform::GetProfileInt(path, "setup", "PulseEvent", 99) != 99) return 100;
    const int written = WriteSixSettings(path);
    // errno is looked at with no other call since the last write, so it still tells why that write
    // failed.
    return written != 0 ? written : errno == EACCES ? 0 : 101;
  });
  EXPECT_EQ(status, 0) << "1 to 6: writes that went through; 100: a key was read; "
                          "101: the write failed for another reason";
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(ReadFile(path), kSixSettings);
}

// A file the user marked read-only stays as it is, even for root, whom the
// system would let write it.
class ReadOnlyProfile : public ::testing::TestWithParam<mode_t> {};

TEST_P(ReadOnlyProfile, IsReadButNeverWritten) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  WriteFile(path, kSixSettings);
  ::chmod(path.c_str(), GetParam());
  EXPECT_EQ(platform::GetProfileInt(path, "setup", "PulseEvent", 99), 6);
  // Cleared so that the EACCES expected below must come from the writes and not from an earlier
  // call.
  errno = 0;
  EXPECT_EQ(WriteSixSettings(path), 0);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(ReadFile(path), kSixSettings);
  // The mode is compared as well, since a write that lifted the protection for a moment, or put a
  // new file in place, could leave different bits.
  EXPECT_EQ(ModeOf(path) & 07777, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyProfile, ::testing::Values(0444, 0400, 0555));

TEST(ProfileWrite, ALinkToAReadOnlyFileIsNotWrittenThrough) {
  testsupport::TempDir dir;
  const std::string target = dir.File("real.ini");
  WriteFile(target, kSixSettings);
  ::chmod(target.c_str(), 0444);
  const std::string link = dir.File("s.ini");
  std::filesystem::create_symlink("real.ini", link);
  // The link itself carries no write protection, so the refusal has to come from the mode of the
  // file it leads to.
  EXPECT_FALSE(platform::WriteProfileString(link, "setup", "PrLow", "7"));
  EXPECT_EQ(ReadFile(target), kSixSettings);
  EXPECT_TRUE(S_ISLNK(ModeOf(link)));
}

// Something other than a regular file under the settings file's name.
struct NotAFileCase {
  const char* name;
  // Creates the odd entry at the path it is given; it runs in the test body, once the temporary
  // folder exists.
  std::function<void(const std::string&)> make;
};

class NotAFileProfile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFileProfile, ReadsAsMissingAtOnceAndRefusesWrites) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Pulvane-KR-KRZ.ini");
  GetParam().make(path);
  // Taken before the calls, so that the last check can tell whether a write swapped the entry for
  // a regular file. For the two link cases this is the kind of the link, not of its target.
  const mode_t kind = ModeOf(path) & S_IFMT;
  // Nobody ever writes into the FIFO, so an open or read that waits for
  // data never returns.
  EXPECT_EQ(platform::GetProfileInt(path, "setup", "PrLow", 60), 60);
  EXPECT_EQ(platform::GetProfileString(path, "setup", "DefaultCOM", "none", 10), "none");
  EXPECT_FALSE(platform::WriteProfileString(path, "setup", "PrLow", "65"));
  EXPECT_NE(errno, 0);
  EXPECT_EQ(ModeOf(path) & S_IFMT, kind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFileProfile,
    ::testing::Values(
        NotAFileCase{"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
        NotAFileCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        NotAFileCase{"LinkToAFifo",
                     [](const std::string& p) {
                       ::mkfifo((p + ".fifo").c_str(), 0666);
                       std::filesystem::create_symlink(p + ".fifo", p);
                     }},
        NotAFileCase{"LinkToItself",
                     [](const std::string& p) { std::filesystem::create_symlink(p, p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileSettings, FollowTheCurrentDirectory) {
  testsupport::TempDir a, b;
  {
    // Each folder is current for its own block; the scope object has to be gone before the next
    // one starts, so that the second block reads in b alone.
    testsupport::ScopedCwd cwd(a.path());
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 94);
    ASSERT_TRUE(platform::WriteSetting("SaturationsHigh", 90));
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 90);
  }
  {
    testsupport::ScopedCwd cwd(b.path());
    // The 90 written in the first folder must not be seen here; with no file in b the default
    // comes back.
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 94);
  }
  EXPECT_EQ(ReadFile(a.File("Pulvane-KR-KRZ.ini")), "[setup]\r\nSaturationsHigh=90\r\n");
}

TEST(ProfileSettings, NothingIsCached) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  ASSERT_TRUE(platform::WriteSetting("UnitSetup", 1));
  EXPECT_EQ(platform::ReadSetting("UnitSetup", 0), 1);
  // Changes the file without going through the profile functions; a value remembered from the
  // write or the read above would still give 1.
  WriteFile(dir.File("Pulvane-KR-KRZ.ini"), "[setup]\r\nUnitSetup=0\r\n");
  EXPECT_EQ(platform::ReadSetting("UnitSetup", 0), 0);
}

}  // namespace
