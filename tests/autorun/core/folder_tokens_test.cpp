/*
 * Checks the two halves of the folder tokens: putting folders in place of token names in a text,
 * and finding those folders from a disc folder and a user environment. The replacement tests start
 * from SampleTokens, whose short, distinct values show which token was replaced. The environment
 * tests pass their own UserEnvironment, and two of them write a user-dirs.dirs file into a
 * temporary folder for it to point at.
 */
#include "autorun/core/folder_tokens.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

autorun::FolderTokens SampleTokens() {
  autorun::FolderTokens tokens;
  tokens.syspath = "/S";
  tokens.winpath = "/W";
  tokens.progfilepath = "/P";
  tokens.cdrompath = "/C";
  tokens.mydocpath = "/D";
  // Left empty on purpose: its token then vanishes and the text around it stays, so the EveryToken
  // case expects two blanks between /D and /K.
  tokens.favpath = "";
  tokens.deskpath = "/K";
  tokens.progmenupath = "/M";
  return tokens;
}

struct TokenCase {
  // Also becomes the test's suffix, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  const char* text;
  const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of the struct's bytes.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class FolderTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FolderTokenTest, ReplacesEachTokenOnceInOrder) {
  EXPECT_EQ(autorun::ReplaceFolderTokens(GetParam().text, SampleTokens()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTokenTest,
    ::testing::Values(
        TokenCase{"Disc", "cdrompath\\docs\\manual.txt", "/C\\docs\\manual.txt"},
        TokenCase{"SecondCdrompathStays", "cdrompath\\cdrompath", "/C\\cdrompath"},
        TokenCase{"CapitalsAreNotReplaced", "CDROMPATH\\docs", "CDROMPATH\\docs"},
        TokenCase{"EveryToken",
                  "syspath winpath progfilepath cdrompath mydocpath favpath deskpath progmenupath",
                  "/S /W /P /C /D  /K /M"},
        TokenCase{"EmptyFolder", "favpath\\links", "\\links"},
        TokenCase{"NoToken", "docs\\manual.txt", "docs\\manual.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tokens are replaced one after the other in the evolving text, so a folder
// that holds the name of a later token has that part replaced too, and one
// that holds an earlier token's name keeps it.
TEST(FolderTokenOrder, LaterTokensSeeEarlierReplacements) {
  autorun::FolderTokens tokens = SampleTokens();
  tokens.syspath = "/sys/cdrompath";
  // The text becomes /sys/cdrompath first; cdrompath has its turn later and turns the end into /C.
  // The double slash stays, as the replacement does not tidy paths.
  EXPECT_EQ(autorun::ReplaceFolderTokens("syspath", tokens), "/sys//C");
  tokens = SampleTokens();
  tokens.cdrompath = "/media/winpath";
  // The turn of winpath is over when cdrompath brings the word in, so it stays as text.
  EXPECT_EQ(autorun::ReplaceFolderTokens("cdrompath", tokens), "/media/winpath");
}

TEST(LinuxFolderTokens, TakesTheUsersXdgFolders) {
  testsupport::TempDir home;
  std::filesystem::create_directories(home.path() / ".config");
  // One entry is absolute and one starts with $HOME, which has to be expanded to the home given in
  // the environment below.
  testsupport::WriteFile(home.File(".config/user-dirs.dirs"),
                         "# written by xdg-user-dirs-update\n"
                         "XDG_DESKTOP_DIR=\"/srv/desk\"\n"
                         "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  // The values are the home, the configuration folder and the data folder. With the last two
  // empty, .config and .local/share under the home take their place.
  const autorun::UserEnvironment env{home.path().string(), "", ""};
  const autorun::FolderTokens tokens = autorun::LinuxFolderTokens("/disc", env);
  EXPECT_EQ(tokens.cdrompath, "/disc");
  EXPECT_EQ(tokens.mydocpath, home.path().string() + "/Papers");
  EXPECT_EQ(tokens.deskpath, "/srv/desk");
  EXPECT_EQ(tokens.progmenupath, home.path().string() + "/.local/share/applications");
  EXPECT_EQ(tokens.favpath, "");
  EXPECT_FALSE(tokens.syspath.empty());
  EXPECT_FALSE(tokens.winpath.empty());
  EXPECT_FALSE(tokens.progfilepath.empty());
}

TEST(LinuxFolderTokens, FallsBackAsXdgUserDirDoes) {
  testsupport::TempDir config;
  // The file can be read but names neither folder asked for, so documents falls back to the home
  // itself and the desktop to Desktop below it.
  testsupport::WriteFile(config.File("user-dirs.dirs"), "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  const autorun::UserEnvironment env{"/home/u", config.path().string(), "/data"};
  const autorun::FolderTokens tokens = autorun::LinuxFolderTokens("/disc", env);
  EXPECT_EQ(tokens.mydocpath, "/home/u");
  EXPECT_EQ(tokens.deskpath, "/home/u/Desktop");
  EXPECT_EQ(tokens.progmenupath, "/data/applications");
}

TEST(LinuxFolderTokens, UserFoldersAreEmptyWithoutAHome) {
  // With no home there is nothing to build on, and the result must be empty rather than a path
  // such as /Desktop at the root.
  const autorun::FolderTokens tokens =
      autorun::LinuxFolderTokens("/disc", autorun::UserEnvironment{});
  EXPECT_EQ(tokens.mydocpath, "");
  EXPECT_EQ(tokens.deskpath, "");
  EXPECT_EQ(tokens.progmenupath, "");
}

}  // namespace
