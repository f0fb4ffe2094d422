/*
 * Runs a table of page requests through PageLinks and checks two results for each: the PageAction
 * it returns and the argument vectors the RecordingLauncher has noted. State builds up inside
 * PageLinks, so a test first reports the committed page, then an optional click, and only then
 * makes the request under test. Macros and mail reach the launcher through MacroLinks and
 * DesktopOpener, so no real program starts. The fixture tests at the end cover what the table
 * cannot express: several calls on one object, where an earlier call changes the answer to a later
 * one.
 */
#include "autorun/core/page_links.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "tests/autorun/core/recording_launcher.h"
#include "tests/support/temp_dir.h"

namespace {

using autorun::PageAction;
using autorun::PageLinks;
using testsupport::Argv;

// "{disc}" stands for the disc's folder in addresses, "@" in expected arguments.
std::string OnDisc(std::string text, const std::string& root) {
  constexpr std::string_view kDisc = "{disc}";
  const std::size_t at = text.find(kDisc);
  if (at != std::string::npos) text.replace(at, kDisc.size(), root);
  return text;
}

// One row is a whole scenario: the page showing, a click or none, the request, and both expected
// results. An empty started list is a claim too: the request must launch nothing.
struct LinkCase {
  const char* name;
  std::string committed;                                     // the main frame's page
  std::optional<std::pair<std::string, std::string>> click;  // written, url
  // The request is stored as a function because the PageLinks object and the disc's folder exist
  // only once the test body runs.
  std::function<PageAction(PageLinks&, const std::string& root)> request;
  PageAction expected;
  std::vector<Argv> started;
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// The folder stays a placeholder here because each test makes its own temporary disc, long after
// the table's strings are written.
const std::string kMenu = "file://{disc}/pages/menu.html";
const std::string kWebPage = "http://127.0.0.1:8000/hostile.html";

// The address is captured by value, since the returned function is kept in the table and called
// after the parameter is gone. The fixed false says that no other load replaced this one;
// AReplacedLoadIsNoFailure covers true.
auto Failed(std::string url) {
  return [url](PageLinks& links, const std::string& root) {
    return links.MainFrameFailed(OnDisc(url, root), false);
  };
}
// userGesture: asked for by a user's action, not by a script on its own.
auto NewWindow(std::string url, bool userGesture = true) {
  // A new window's macro needs a recorded click to run. On the menu page the manual macro without
  // a click gives ErrorPage with a gesture and Nothing without one, while the same address sent
  // through Failed opens the manual.
  return [url, userGesture](PageLinks& links, const std::string& root) {
    return links.NewWindow(OnDisc(url, root), userGesture);
  };
}
// Takes both the text the script wrote and the address the browser made of it, because the two can
// lead to different answers: MACRO:close with macro:close gives ErrorPage, macro:close with
// macro:close gives Close.
auto Opened(std::string written, std::string url) {
  return [written, url](PageLinks& links, const std::string& root) {
    return links.Opened(OnDisc(written, root), OnDisc(url, root));
  };
}
// The address goes through as it stands, so a case using this must not write the disc placeholder
// in it.
auto Followed(std::string url) {
  return [url](PageLinks& links, const std::string&) { return links.Followed(url); };
}

// Holds no state of its own; every case builds its objects afresh in the test body, so no click or
// committed page carries over to the next case.
class PageLinksTest : public ::testing::TestWithParam<LinkCase> {};

// The objects are built from the launcher upwards, as each constructor takes the ones before it,
// and PageLinks comes last. The same root goes into the tokens and into PageLinks, so
// macro:cdrompath/docs/manual.txt and the pages under the root refer to one folder.
TEST_P(PageLinksTest, AnswersThePagesRequest) {
  testsupport::TempDir disc;
  std::filesystem::create_directories(disc.path() / "docs");
  testsupport::WriteFile(disc.File("docs/manual.txt"), "x");
  const std::string root = disc.path().string();
  testsupport::RecordingLauncher launcher;
  const autorun::DesktopOpener desktop(launcher, testsupport::kOpener);
  autorun::FolderTokens tokens;
  tokens.cdrompath = root;
  autorun::MacroLinks macros(launcher, desktop, tokens, "/usr/bin/settings-panel");
  PageLinks links(root, macros, desktop);

  // The committed page has to be reported first, because the same request is answered by the page
  // that shows: macro:close gives Close on the menu page and ErrorPage on about:blank.
  links.Committed(OnDisc(GetParam().committed, root));
  // Only the second half, the url, has its placeholder filled in. The written half is passed on as
  // the table has it, for example about.html.
  if (GetParam().click)
    links.Clicked(GetParam().click->first, OnDisc(GetParam().click->second, root));
  // The request itself runs inside this line, so the launcher's record is complete only after it.
  EXPECT_EQ(GetParam().request(links, root), GetParam().expected);
  // The whole list is compared, so a second start, a missing one or a changed argument fails the
  // case as well as a wrong program.
  EXPECT_EQ(launcher.started, testsupport::OnDisc(GetParam().started, root));
}

// The "@" is replaced by the disc's folder in testsupport::OnDisc, which gives the opener and one
// path as two separate arguments.
const Argv kManual = {testsupport::kOpener, "@/docs/manual.txt"};

// The rows for pages near the disc guard the folder check. With the root /tmp/d, the page
// /tmp/d2/pages/menu.html begins with the same characters but lies beside the disc, and
// /tmp/d/../x/menu.html begins with the root folder and leaves it again; macro:close must give
// ErrorPage for both. A click counts only for a request with the same url: after a click on
// MACRO:close the manual macro still runs, while macro:close is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLinksTest,
    ::testing::Values(
        // Macro links of the main frame, by the page that shows there.
        LinkCase{"MacroOfTheDiscsPage",
                 kMenu,
                 {},
                 Failed("macro:cdrompath/docs/manual.txt"),
                 PageAction::Nothing,
                 {kManual}},
        LinkCase{"CloseOfTheDiscsPage", kMenu, {}, Failed("macro:close"), PageAction::Close, {}},
        LinkCase{"CloseOfTheErrorPage",
                 "file://{disc}/",
                 {},
                 Failed("macro:close"),
                 PageAction::Close,
                 {}},
        LinkCase{"MacroOfAWebPage",
                 kWebPage,
                 {},
                 Failed("macro:cdrompath/docs/manual.txt"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"MacroOfABlankPage",
                 "about:blank",
                 {},
                 Failed("macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"MacroOfAPageBesideTheDisc",
                 "file://{disc}2/pages/menu.html",
                 {},
                 Failed("macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"MacroOfAPageOutsideThroughDots",
                 "file://{disc}/../x/menu.html",
                 {},
                 Failed("macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"MacroOfALocalPageElsewhere",
                 "file:///tmp/menu.html",
                 {},
                 Failed("macro:close"),
                 PageAction::ErrorPage,
                 {}},
        // A link is judged as the page writes it.
        LinkCase{"SchemeInCapitalsIsNoMacro",
                 kMenu,
                 {{"MACRO:close", "macro:close"}},
                 Failed("macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"SchemeInMixedCaseIsNoMacro",
                 kMenu,
                 {{"Macro:cdrompath/docs/manual.txt", "macro:cdrompath/docs/manual.txt"}},
                 Failed("macro:cdrompath/docs/manual.txt"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"AnotherClickDoesNotCount",
                 kMenu,
                 {{"MACRO:close", "macro:close"}},
                 Failed("macro:cdrompath/docs/manual.txt"),
                 PageAction::Nothing,
                 {kManual}},
        LinkCase{"ScriptNavigationAsTheBrowserHasIt",
                 kMenu,
                 {},
                 Failed("macro:close"),
                 PageAction::Close,
                 {}},
        // Mail goes to the desktop, one address as one argument.
        LinkCase{"MailOfTheDiscsPage",
                 kMenu,
                 {},
                 Failed("mailto:a@example.com?subject=a%20b;x"),
                 PageAction::Nothing,
                 {{testsupport::kOpener, "mailto:a@example.com?subject=a%20b;x"}}},
        LinkCase{"MailOfAWebPage",
                 kWebPage,
                 {},
                 Failed("mailto:a@example.com"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"MissingPage",
                 kMenu,
                 {},
                 Failed("file://{disc}/pages/nothere.htm"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"UnknownScheme", kMenu, {}, Failed("tel:123"), PageAction::ErrorPage, {}},
        LinkCase{
            "BlockedPort", kWebPage, {}, Failed("http://127.0.0.1:1/"), PageAction::ErrorPage, {}},
        // New windows load in the menu's own window.
        LinkCase{"NewWindowForADiscPage",
                 kMenu,
                 {},
                 NewWindow("file://{disc}/pages/about.html"),
                 PageAction::Load,
                 {}},
        LinkCase{"NewWindowForAWebPage",
                 kMenu,
                 {},
                 NewWindow("http://127.0.0.1:8000/"),
                 PageAction::Load,
                 {}},
        LinkCase{
            "NewWindowForABlankPage", kMenu, {}, NewWindow("about:blank"), PageAction::Load, {}},
        LinkCase{"NewWindowOfAWebPageForALocalFile",
                 kWebPage,
                 {},
                 NewWindow("file:///etc/passwd"),
                 PageAction::Nothing,
                 {}},
        LinkCase{"NewWindowForAScript",
                 kMenu,
                 {},
                 NewWindow("javascript:alert(1)"),
                 PageAction::Nothing,
                 {}},
        LinkCase{
            "NewWindowForData", kMenu, {}, NewWindow("data:text/html,x"), PageAction::Nothing, {}},
        LinkCase{"NewWindowMacroOfAClickedLink",
                 kMenu,
                 {{"macro:cdrompath/docs/manual.txt", "macro:cdrompath/docs/manual.txt"}},
                 NewWindow("macro:cdrompath/docs/manual.txt"),
                 PageAction::Nothing,
                 {kManual}},
        LinkCase{"NewWindowMacroOfAnUnknownFrame",
                 kMenu,
                 {},
                 NewWindow("macro:cdrompath/docs/manual.txt"),
                 PageAction::ErrorPage,
                 {}},
        // A script of the page clicked its link: the same as a user's click.
        LinkCase{"NewWindowMacroOfALinkAScriptClicked",
                 kMenu,
                 {{"macro:cdrompath/docs/manual.txt", "macro:cdrompath/docs/manual.txt"}},
                 NewWindow("macro:cdrompath/docs/manual.txt", false),
                 PageAction::Nothing,
                 {kManual}},
        LinkCase{"NewWindowForADiscPageOfALinkAScriptClicked",
                 kMenu,
                 {{"about.html", "file://{disc}/pages/about.html"}},
                 NewWindow("file://{disc}/pages/about.html", false),
                 PageAction::Load,
                 {}},
        // A frame's script on its own may not load anything in the menu's window.
        LinkCase{"NewWindowOfAnUnknownFramesScriptForAWebPage",
                 kMenu,
                 {},
                 NewWindow("http://127.0.0.1:8000/", false),
                 PageAction::Nothing,
                 {}},
        LinkCase{"NewWindowOfAnUnknownFramesScriptForAMacro",
                 kMenu,
                 {},
                 NewWindow("macro:cdrompath/docs/manual.txt", false),
                 PageAction::Nothing,
                 {}},
        LinkCase{"WindowOpenMacro",
                 kMenu,
                 {},
                 Opened("macro:close", "macro:close"),
                 PageAction::Close,
                 {}},
        LinkCase{"WindowOpenMacroInCapitals",
                 kMenu,
                 {},
                 Opened("MACRO:close", "macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"WindowOpenMacroOfAWebPage",
                 kWebPage,
                 {},
                 Opened("macro:close", "macro:close"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"WindowOpenDiscPage",
                 kMenu,
                 {},
                 Opened("about.html", "file://{disc}/pages/about.html"),
                 PageAction::Load,
                 {}},
        LinkCase{"FollowedToABlockedPort",
                 kMenu,
                 {},
                 Followed("http://127.0.0.1:1/"),
                 PageAction::ErrorPage,
                 {}},
        LinkCase{"FollowedToAnOpenPort",
                 kMenu,
                 {},
                 Followed("http://127.0.0.1:8080/"),
                 PageAction::Nothing,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Members are initialised in the order they are declared, and each one here is passed to a later
// one: launcher to desktop, both to macros, and disc, macros and desktop to links. Moving links up
// would hand it objects that are not yet constructed.
class PageLinksFiles : public ::testing::Test {
 protected:
  testsupport::TempDir disc;
  testsupport::RecordingLauncher launcher;
  autorun::DesktopOpener desktop{launcher, testsupport::kOpener};
  // Default tokens are enough, as the only macro these tests send is macro:close, which names no
  // folder.
  autorun::MacroLinks macros{launcher, desktop, autorun::FolderTokens{}, ""};
  PageLinks links{disc.path().string(), macros, desktop};
};

// CannotShow starts the opener and remembers the address, so the load failure that follows for it
// is swallowed once.
TEST_F(PageLinksFiles, AFileTheBrowserCannotShowGoesToTheDesktopInsteadOfTheErrorPage) {
  const std::string root = disc.path().string();
  links.Committed("file://" + root + "/pages/menu.html");
  // The address carries the blank as %20, while the opener must get the plain path with a real
  // blank, still as one argument.
  const std::string zip = "file://" + root + "/docs/pack%20one.zip";
  EXPECT_TRUE(links.CannotShow(zip));
  EXPECT_EQ(links.MainFrameFailed(zip, false), PageAction::Nothing);
  // One entry after both calls shows that the failure did not open the file a second time.
  EXPECT_EQ(launcher.started,
            (std::vector<Argv>{{testsupport::kOpener, root + "/docs/pack one.zip"}}));
  // Only once: the same address failing again is a failure.
  EXPECT_EQ(links.MainFrameFailed(zip, false), PageAction::ErrorPage);
}

// Both conditions are needed, so each half breaks one: first a web page names a file on the disc,
// then the disc's page names a web address.
TEST_F(PageLinksFiles, OnlyTheDiscsPagesHandFilesToTheDesktop) {
  links.Committed("http://127.0.0.1:8000/x.html");
  EXPECT_FALSE(links.CannotShow("file://" + disc.path().string() + "/docs/pack.zip"));
  // Committing again on the same object replaces the page that counts, so the second refusal comes
  // from the address alone.
  links.Committed("file://" + disc.path().string() + "/pages/menu.html");
  EXPECT_FALSE(links.CannotShow("http://127.0.0.1:8000/pack.zip"));
  EXPECT_TRUE(launcher.started.empty());
}

// The flag true marks a load that another one replaced. It outranks the address: macro:close on
// this page would give Close with false, but gives Nothing here.
TEST_F(PageLinksFiles, AReplacedLoadIsNoFailure) {
  links.Committed("file://" + disc.path().string() + "/pages/menu.html");
  EXPECT_EQ(links.MainFrameFailed("file:///x/missing.html", true), PageAction::Nothing);
  EXPECT_EQ(links.MainFrameFailed("macro:close", true), PageAction::Nothing);
}

}  // namespace
