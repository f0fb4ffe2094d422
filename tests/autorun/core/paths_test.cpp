/*
 * Checks how paths from the settings and the program's own location become paths under the disc's
 * folder. GetRootDir yields the folder that ResolvePagePath and BridgeFile then put in front, so
 * its form without a closing slash matters to both. These three work on text alone, with made-up
 * folders, while the existence checks need a real temporary folder.
 */
#include "autorun/core/paths.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using namespace std::string_literals;

TEST(GetRootDir, IsTheProgramsFolderWithoutItsSlash) {
  EXPECT_EQ(autorun::GetRootDir("/media/disc/autorun"), "/media/disc");
  // A program directly under / and a name with no slash both give an empty root. ResolvePagePath
  // adds the slash itself, so an empty root still leads to /pages/menu.html.
  EXPECT_EQ(autorun::GetRootDir("/autorun"), "");
  EXPECT_EQ(autorun::GetRootDir("autorun"), "");
}

struct PageCase {
  const char* name;
  const char* rootDir;
  const char* value;
  const char* expected;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ResolvePagePathTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ResolvePagePathTest, KeepsOnlyTheLastFolderAndTheFileName) {
  // The value comes first in the call but after the root in the table. Both are plain strings, so
  // swapping them would still compile.
  EXPECT_EQ(autorun::ResolvePagePath(GetParam().value, GetParam().rootDir), GetParam().expected);
}

// The value needs two separators to give a path: one before the last folder and one before the
// file name. Thus pages\menu.html and C:\menu.html, with one each, give an empty result, while
// \pages\menu.html has two and gives /disc/pages/menu.html. Everything before the last folder is
// dropped, drive included.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvePagePathTest,
    ::testing::Values(
        PageCase{"Empty", "/disc", "", ""}, PageCase{"BareFileName", "/disc", "menu.html", ""},
        PageCase{"OneFolder", "/disc", "pages\\menu.html", ""},
        PageCase{"TwoFolders", "/disc", ".\\pages\\menu.html", "/disc/pages/menu.html"},
        PageCase{"OnlyTheLastFolderCounts", "/disc", "D:\\setup\\html\\pages\\menu.html",
                 "/disc/pages/menu.html"},
        PageCase{"ForwardSlashes", "/disc", "./pages/menu.html", "/disc/pages/menu.html"},
        PageCase{"MixedSeparators", "/disc", "a/b\\menu.html", "/disc/b/menu.html"},
        PageCase{"LeadingSeparator", "/disc", "\\pages\\menu.html", "/disc/pages/menu.html"},
        PageCase{"DriveAndFile", "/disc", "C:menu.html", ""},
        PageCase{"DriveRootAndFile", "/disc", "C:\\menu.html", ""},
        PageCase{"ProgramInTheRootFolder", "", ".\\pages\\menu.html", "/pages/menu.html"},
        PageCase{"ValueKeepsItsBlanks", "/disc", ".\\my pages\\menu page.html ",
                 "/disc/my pages/menu page.html "}),
    [](const auto& info) { return std::string(info.param.name); });

struct BridgeCase {
  const char* name;
  const char* value;
  const char* expected;
};

void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

class BridgeFileTest : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeFileTest, LiesUnderTheRootFolder) {
  EXPECT_EQ(autorun::BridgeFile(GetParam().value, "/disc"), GetParam().expected);
}

// The token is cut off, backslashes become slashes, and exactly one slash joins the rest to the
// root, whether or not the value brought one. The token is matched by case: in other letters it
// stays as part of the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeFileTest,
    ::testing::Values(
        BridgeCase{"TokenAlone", "macro:cdrompath", "/disc/"},
        BridgeCase{"TokenAndFile", "macro:cdrompath\\setup\\install.sh", "/disc/setup/install.sh"},
        BridgeCase{"TokenWithoutSeparator", "macro:cdrompathsetup.sh", "/disc/setup.sh"},
        BridgeCase{"PlainName", "setup.sh", "/disc/setup.sh"},
        BridgeCase{"LeadingSeparator", "\\setup.sh", "/disc/setup.sh"},
        BridgeCase{"TokenInCapitalsIsText", "Macro:cdrompath\\x", "/disc/Macro:cdrompath/x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathExists, TellsFilesFromFoldersAndStopsAtByteZero) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.File("manual.txt"), "m");
  std::filesystem::create_directory(dir.path() / "docs");

  // Each kind is asked for with both functions, so a check that accepts anything present would
  // fail.
  EXPECT_TRUE(autorun::FileExists(dir.File("manual.txt")));
  EXPECT_FALSE(autorun::DirectoryExists(dir.File("manual.txt")));
  EXPECT_TRUE(autorun::DirectoryExists(dir.File("docs")));
  EXPECT_FALSE(autorun::FileExists(dir.File("docs")));
  EXPECT_FALSE(autorun::FileExists(dir.File("missing.txt")));
  EXPECT_FALSE(autorun::FileExists(""));
  // The s suffix makes a std::string that keeps the zero byte and what follows. As a plain literal
  // the added text would end at once and the check would test nothing new.
  EXPECT_TRUE(autorun::FileExists(dir.File("manual.txt") + "\0junk"s));
}

}  // namespace
