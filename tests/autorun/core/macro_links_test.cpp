/*
 * Checks what MacroLinks does with a link: whether it is a macro at all, whether it asks to close,
 * and which program is started with which arguments. Each table case builds a fresh disc in a
 * temporary folder, moves the working folder elsewhere and lets a RecordingLauncher note the
 * argument lists. Comparing whole lists, not joined command lines, shows that a path stays one
 * argument whatever characters it holds.
 */
#include "autorun/core/macro_links.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/autorun/core/recording_launcher.h"
#include "tests/support/temp_dir.h"

namespace {

using autorun::MacroOutcome;
using testsupport::Argv;

// A disc with a file, a file with a blank, a folder, a folder named like a
// token, a file whose name a shell would run and one that looks like an option.
class MacroDisc {
 public:
  MacroDisc() {
    // The folders come first because files are written into docs below. The one named cdrompath
    // gives the SecondTokenStaysText case a real target, since a path that does not exist opens
    // nothing.
    std::filesystem::create_directories(dir_.path() / "docs");
    std::filesystem::create_directories(dir_.path() / "cdrompath");
    for (const char* name : {"docs/manual.txt", "docs/a b.txt", kShellName, "-help"}) {
      testsupport::WriteFile(dir_.File(name), "x");
    }
  }
  // Shared with the case table, so that the file on the disc and the expected argument cannot
  // drift apart. It has no slash after "docs/", which would turn the rest into a further folder.
  static constexpr const char* kShellName = "docs/x;touch pwned $(id) `id` 'q\" & y.txt";
  std::string Root() const { return dir_.path().string(); }

 private:
  testsupport::TempDir dir_;
};

struct MacroCase {
  const char* name;
  std::string url;  // "@" stands for the disc's folder in expected paths
  MacroOutcome outcome;
  // The argument lists expected, in order of starting; an empty list means that nothing may be
  // started.
  std::vector<Argv> started;
};

void PrintTo(const MacroCase& c, std::ostream* os) { *os << c.name; }

class MacroLinkTest : public ::testing::TestWithParam<MacroCase> {};

TEST_P(MacroLinkTest, CarriesOutTheCommandWithOneArgumentPerPath) {
  MacroDisc disc;
  // Started in another folder, which holds files the disc lacks: the links
  // still mean the disc.
  testsupport::TempDir elsewhere;
  std::filesystem::create_directories(elsewhere.path() / "docs");
  testsupport::WriteFile(elsewhere.File("docs/only-here.txt"), "x");
  // Exists in the working folder but not on the disc, so the OptionNotOnTheDiscOpensNothing case
  // would fail if the path were looked up here.
  testsupport::WriteFile(elsewhere.File("--help"), "x");
  // Declared after elsewhere and therefore destroyed before it, while that folder still stands.
  testsupport::ScopedCwd cwd(elsewhere.path());
  testsupport::RecordingLauncher launcher;
  const autorun::DesktopOpener desktop(launcher, testsupport::kOpener);
  // Only cdrompath is given a folder. The other tokens keep their defaults, and macro:favpath
  // relies on that to end up as an empty path.
  autorun::FolderTokens tokens;
  tokens.cdrompath = disc.Root();
  autorun::MacroLinks links(launcher, desktop, tokens, "/usr/bin/settings-panel");

  // Escapes are decoded before the scheme is recognised and blanks are trimmed:
  // "%20macro:%20close%20" has to come out as the close command. The words are matched with case,
  // so "macro:Close" is taken for a path, which the disc does not have.
  EXPECT_EQ(links.Carry(GetParam().url), GetParam().outcome);

  // The disc's folder is known only once the test runs, while the table is built earlier, so
  // "@/docs" is turned into the real path here.
  EXPECT_EQ(launcher.started, testsupport::OnDisc(GetParam().started, disc.Root()));
}

// Carried means that the link was a macro, not that something opened: a missing file gives Carried
// with an empty list. In ByteZeroEndsThePath the escape "%zz" has no hex digits and counts as byte
// zero, so the path ends at manual.txt and ".bak" is dropped. In the escaped shell case %3B, %24,
// %60, %22 and %26 decode to the semicolon, dollar sign, backtick, double quote and ampersand,
// which gives the same file name as the plain case before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MacroLinkTest,
    ::testing::Values(
        MacroCase{"Close", "macro:close", MacroOutcome::Close, {}},
        MacroCase{"CloseWithBlanks", "macro:  close ", MacroOutcome::Close, {}},
        MacroCase{"CloseWithEscapedBlanks", "%20macro:%20close%20", MacroOutcome::Close, {}},
        MacroCase{"CloseWithTrailingPercent", "macro:close%4", MacroOutcome::Close, {}},
        MacroCase{"CapitalCloseIsAPath", "macro:Close", MacroOutcome::Carried, {}},
        MacroCase{"CapitalSchemeIsNoMacro", "MACRO:close", MacroOutcome::NotMacro, {}},
        MacroCase{"OrdinaryLink", "file:///disc/pages/about.html", MacroOutcome::NotMacro, {}},
        MacroCase{"ControlPanel",
                  "macro:controlpanel",
                  MacroOutcome::Carried,
                  {{"/usr/bin/settings-panel"}}},
        MacroCase{
            "MyComputer", "macro:mycomputer", MacroOutcome::Carried, {{testsupport::kOpener, "/"}}},
        MacroCase{"File",
                  "macro:cdrompath\\docs\\manual.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/manual.txt"}}},
        MacroCase{"Folder",
                  "macro:cdrompath\\docs",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs"}}},
        MacroCase{"ForwardSlashes",
                  "macro:cdrompath/docs/manual.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/manual.txt"}}},
        MacroCase{"EscapedBlank",
                  "macro:cdrompath\\docs\\a%20b.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/a b.txt"}}},
        MacroCase{"PlusIsABlank",
                  "macro:cdrompath\\docs\\a+b.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/a b.txt"}}},
        MacroCase{"ByteZeroEndsThePath",
                  "macro:cdrompath\\docs\\manual.txt%zz.bak",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/manual.txt"}}},
        MacroCase{"BlanksAroundThePath",
                  "macro:  cdrompath\\docs  ",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs"}}},
        MacroCase{"Missing", "macro:cdrompath\\docs\\missing.txt", MacroOutcome::Carried, {}},
        MacroCase{"SecondTokenStaysText",
                  "macro:cdrompath\\cdrompath",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/cdrompath"}}},
        MacroCase{"TokenInCapitalsIsText", "macro:CDROMPATH\\docs", MacroOutcome::Carried, {}},
        MacroCase{"ShellCharactersStayOneArgument",
                  "macro:cdrompath\\docs\\x;touch pwned $(id) `id` 'q\" & y.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, std::string("@/") + MacroDisc::kShellName}}},
        MacroCase{
            "EscapedShellCharactersStayOneArgument",
            "macro:cdrompath\\docs\\x%3Btouch%20pwned%20%24(id)%20%60id%60%20'q%22%20%26%20y.txt",
            MacroOutcome::Carried,
            {{testsupport::kOpener, std::string("@/") + MacroDisc::kShellName}}},
        MacroCase{"RelativePathLiesOnTheDisc",
                  "macro:docs\\manual.txt",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/docs/manual.txt"}}},
        MacroCase{"RelativePathOfTheStartFolderOpensNothing",
                  "macro:docs/only-here.txt",
                  MacroOutcome::Carried,
                  {}},
        MacroCase{"NameLikeAnOptionLiesOnTheDisc",
                  "macro:-help",
                  MacroOutcome::Carried,
                  {{testsupport::kOpener, "@/-help"}}},
        MacroCase{"OptionNotOnTheDiscOpensNothing", "macro:--help", MacroOutcome::Carried, {}},
        // No path at all is no path on the disc either: not even the disc's folder opens.
        MacroCase{"EmptyPathOpensNothing", "macro:", MacroOutcome::Carried, {}},
        MacroCase{"EscapedBlanksOnlyOpenNothing", "macro:%20%20", MacroOutcome::Carried, {}},
        MacroCase{"ByteZeroOnlyOpensNothing", "macro:%00", MacroOutcome::Carried, {}},
        MacroCase{"TokenOfNoFolderOpensNothing", "macro:favpath", MacroOutcome::Carried, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacroLinks, ControlPanelWithoutASettingsProgramStartsNothing) {
  testsupport::RecordingLauncher launcher;
  const autorun::DesktopOpener desktop(launcher, testsupport::kOpener);
  // The empty last argument stands for a desktop without a settings program.
  autorun::MacroLinks links(launcher, desktop, autorun::FolderTokens{}, "");
  EXPECT_EQ(links.Carry("macro:controlpanel"), MacroOutcome::Carried);
  // An empty program name must not reach the launcher, not even as a list with one empty argument.
  EXPECT_TRUE(launcher.started.empty());
}

}  // namespace
