/*
 * Reads and writes INI files in temporary folders and compares the values returned and the exact
 * bytes left on disk. The first tests give a path to GetProfileInt, GetProfileString and
 * WriteProfileString. The last ones use ReadSetting and WriteSetting, which take no path and work
 * on a settings file in the current directory, so those tests must enter a temporary folder first.
 * Nothing is kept between calls: the file itself is the only state.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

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

// The default passed is 60, so an expected 60 in the cases means that no usable number was found.
TEST_P(ProfileIntTest, ReadsAsWindowsDoes) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  if (GetParam().file) WriteFile(path, GetParam().file);
  EXPECT_EQ(platform::GetProfileInt(path, "setup", "PrLow", 60), GetParam().expected);
}

// Reading stops at the first character that is not a digit, so "72abc" gives 72. With no digit at
// all, as in "abc" or a lone "-", the default is returned and not 0. Names match in either case,
// and the first of two equal keys wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntTest,
    ::testing::Values(
        IntCase{"NoFile", nullptr, 60},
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
  // The size of 10 counts the closing null of a C buffer, so nine characters are left.
  EXPECT_EQ(platform::GetProfileString(path, "setup", "DefaultCOM", "", 10), "ttyUSB012");
  EXPECT_EQ(platform::GetProfileString(path, "setup", "Missing", "dflt", 10), "dflt");
  EXPECT_EQ(platform::GetProfileString(dir.File("none.ini"), "setup", "DefaultCOM", "", 10), "");
}

TEST(ProfileWrite, CreatesFileSectionAndKeyWithCrLf) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrLow", "65"));
  EXPECT_EQ(ReadFile(path), "[setup]\r\nPrLow=65\r\n");
  // The second key goes below the first in the section that is already there; no second header is
  // written.
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrHigh", "140"));
  EXPECT_EQ(ReadFile(path), "[setup]\r\nPrLow=65\r\nPrHigh=140\r\n");
}

TEST(ProfileWrite, KeepsOtherLinesAndReplacesInPlace) {
  testsupport::TempDir dir;
  const std::string path = dir.File("s.ini");
  WriteFile(path,
            "; my settings\n[Other]\nPrLow=1\n\n[SETUP]\nprlow=50\n; note\nPort=COM3\n\n[last]\nx=1\n");
  // The key line is replaced where it stands and takes the caller's spelling, "PrLow" for "prlow",
  // while the header keeps its own. All line ends become CR LF.
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "PrLow", "66"));
  // A new key goes after the last line of its section but before the blank line that parts it from
  // the next.
  ASSERT_TRUE(platform::WriteProfileString(path, "setup", "UnitSetup", "1"));
  EXPECT_EQ(ReadFile(path),
            "; my settings\r\n[Other]\r\nPrLow=1\r\n\r\n[SETUP]\r\nPrLow=66\r\n; note\r\n"
            "Port=COM3\r\nUnitSetup=1\r\n\r\n[last]\r\nx=1\r\n");
  // The key of the same name in the other section must not have been touched.
  EXPECT_EQ(platform::GetProfileInt(path, "Other", "PrLow", 0), 1);
}

TEST(ProfileWrite, FailsCleanlyWhereTheFolderIsMissing) {
  testsupport::TempDir dir;
  // Missing folders are not created; the failure is reported as false.
  EXPECT_FALSE(platform::WriteProfileString(dir.File("no/such/dir.ini"), "setup", "k", "v"));
}

TEST(ProfileSettings, FollowTheCurrentDirectory) {
  testsupport::TempDir a, b;
  {
    testsupport::ScopedCwd cwd(a.path());
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 94);
    ASSERT_TRUE(platform::WriteSetting("SaturationsHigh", 90));
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 90);
  }
  {
    // The same setting read from another folder gives the default again, which shows that the
    // value written in the first belongs to that folder alone.
    testsupport::ScopedCwd cwd(b.path());
    EXPECT_EQ(platform::ReadSetting("SaturationsHigh", 94), 94);
  }
  EXPECT_EQ(ReadFile(a.File("Pulvane-KR-KRZ.ini")), "[setup]\r\nSaturationsHigh=90\r\n");
}

TEST(ProfileSettings, NothingIsCached) {
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd(dir.path());
  ASSERT_TRUE(platform::WriteSetting("UnitSetup", 1));
  EXPECT_EQ(platform::ReadSetting("UnitSetup", 0), 1);
  // Changes the file behind the functions' backs. A remembered value would still give 1 in the
  // next read.
  WriteFile(dir.File("Pulvane-KR-KRZ.ini"), "[setup]\r\nUnitSetup=0\r\n");
  EXPECT_EQ(platform::ReadSetting("UnitSetup", 0), 0);
}

}  // namespace
