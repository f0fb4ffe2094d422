// What the page asks of the menu beyond showing pages, in the real window:
// new windows, macro links from where they may and may not come, links as
// the page writes them, mail and files for the desktop, failed navigations.
#include <filesystem>
#include <map>

#include <wx/webview.h>

#include <gtest/gtest.h>

#include "tests/autorun/ui/form_fixture.h"
#include "tests/autorun/ui/gui_support.h"
#include "tests/autorun/ui/local_web_server.h"

namespace {

using testsupport::Argv;
using testsupport::FormFixture;
using testsupport::PumpUntil;

using Pages = std::map<std::string, std::string>;

constexpr const char* kErrorHeading = "Error Loading Page Content...";

// A disc with a menu page of the test's own, an about page, a manual and
// an archive the browser cannot show.
class PageRequestsTest : public ::testing::Test {
 protected:
  void OpenDisc(const std::string& menuBody) {
    const std::filesystem::path root = fixture.Root();
    std::filesystem::create_directories(root / "pages");
    std::filesystem::create_directories(root / "docs");
    testsupport::WriteFile(fixture.Root() + "/docs/manual.txt", "manual");
    testsupport::WriteFile(fixture.Root() + "/docs/pack.zip", "PK\x03\x04");
    testsupport::WriteFile(fixture.Root() + "/pages/about.html",
                           "<html><body>About page</body></html>");
    testsupport::WriteFile(fixture.Root() + "/pages/menu.html",
                           "<html><body>Menu page " + menuBody + "</body></html>");
    fixture.WriteInf("title=Requests\r\nhtml=.\\pages\\menu.html\r\n");
    fixture.Open();
    ASSERT_TRUE(fixture.WaitForText("Menu page"));
  }
  void Click(const std::string& id) { fixture.Click("document.getElementById('" + id + "')"); }
  void RunAsync(const std::string& script) { fixture.form().Browser()->RunScriptAsync(script); }
  bool OnMenu() { return fixture.form().Browser()->GetCurrentURL().EndsWith("/pages/menu.html"); }
  Argv Manual() const { return {testsupport::kOpener, fixture.Root() + "/docs/manual.txt"}; }
  // Ends on the error page with nothing started and the menu still open.
  void ExpectRefused() {
    ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
    EXPECT_TRUE(fixture.launcher.started.empty());
    EXPECT_FALSE(fixture.FormGone());
  }

  FormFixture fixture;
};

struct OpenCase {
  const char* name;
  const char* script;
  const char* expectedText;  // the page then shown
  bool startsManual;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class WindowOpenTest : public PageRequestsTest, public ::testing::WithParamInterface<OpenCase> {};

// The page stays alive and the request loads in the menu's own window.
TEST_P(WindowOpenTest, LoadsInTheMenusOwnWindow) {
  OpenDisc("<button id='b' onclick=\"" + std::string(GetParam().script) + "\">open</button>" +
           "<iframe></iframe>");
  Click("b");
  if (GetParam().startsManual) {
    ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == 1; }));
    EXPECT_EQ(fixture.launcher.started[0], Manual());
  }
  ASSERT_TRUE(fixture.WaitForText(GetParam().expectedText));
  if (std::string(GetParam().expectedText).empty()) {
    EXPECT_TRUE(
        PumpUntil([&] { return fixture.form().Browser()->GetCurrentURL() == "about:blank"; }));
  }
  if (!GetParam().startsManual) {
    EXPECT_TRUE(fixture.launcher.started.empty());
  }
  EXPECT_FALSE(fixture.FormGone());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOpenTest,
    ::testing::Values(
        OpenCase{"DiscPage", "window.open('about.html')", "About page", false},
        OpenCase{"DiscPageWithFeatures", "window.open('about.html', 'win', 'width=200,height=100')",
                 "About page", false},
        OpenCase{"MacroLink", "window.open('macro:cdrompath/docs/manual.txt')", "Menu page", true},
        OpenCase{"MacroInCapitalsIsNoMacro", "window.open('MACRO:cdrompath/docs/manual.txt')",
                 kErrorHeading, false},
        OpenCase{"Blank", "window.open('about:blank')", "", false},
        OpenCase{"NoAddress", "window.open()", "", false},
        // A frame's own window.open reaches the menu without the page's help.
        OpenCase{"FromAFrame", "frames[0].open('about.html')", "About page", false},
        OpenCase{"MacroFromAFrameIsRefused", "frames[0].open('macro:cdrompath/docs/manual.txt')",
                 kErrorHeading, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageRequestsTest, WindowOpenOfMacroCloseEndsTheMenu) {
  OpenDisc("<button id='b' onclick=\"window.open('macro:close')\">close</button>");
  Click("b");
  EXPECT_TRUE(PumpUntil([&] { return fixture.FormGone(); }));
}

TEST_F(PageRequestsTest, ALinkForANewWindowCarriesOutItsMacro) {
  OpenDisc("<a id='m' target='_blank' href='macro:cdrompath/docs/manual.txt'>manual</a>");
  Click("m");
  ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == 1; }));
  EXPECT_EQ(fixture.launcher.started[0], Manual());
  EXPECT_TRUE(OnMenu());
}

struct ScriptedClickCase {
  const char* name;
  const char* link;
  const char* expectedText;  // the page then shown
  bool startsManual;
};

void PrintTo(const ScriptedClickCase& c, std::ostream* os) { *os << c.name; }

class ScriptedClickTest : public PageRequestsTest,
                          public ::testing::WithParamInterface<ScriptedClickCase> {};

// The page's own script clicks a link meant for a new window, with no user
// action behind it: the same as a user's click on it.
TEST_P(ScriptedClickTest, IsTakenAsAUsersClick) {
  // A timer of the page's own, started as it loads, clicks once the test
  // says so: nothing the test runs is on the stack then.
  OpenDisc(std::string("<a id='m' target='_blank' href='") + GetParam().link +
           "'>link</a><script>"
           "const t = setInterval(() => { if (document.title !== 'go') return; clearInterval(t); "
           "document.title = ''; document.getElementById('m').click(); }, 10);</script>");
  RunAsync("document.title = 'go'");
  if (GetParam().startsManual) {
    ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == 1; }));
    EXPECT_EQ(fixture.launcher.started[0], Manual());
  }
  ASSERT_TRUE(fixture.WaitForText(GetParam().expectedText));
  if (!GetParam().startsManual) {
    EXPECT_TRUE(fixture.launcher.started.empty());
  }
  EXPECT_FALSE(fixture.FormGone());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedClickTest,
    ::testing::Values(ScriptedClickCase{"MacroLink", "macro:cdrompath/docs/manual.txt", "Menu page",
                                        true},
                      ScriptedClickCase{"DiscPage", "about.html", "About page", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Scripts may ask for windows without a user now, but a frame's script on
// its own still loads nothing in the menu's window.
TEST_F(PageRequestsTest, AFramesScriptOnItsOwnOpensNothing) {
  OpenDisc(
      "<iframe srcdoc=\"<script>open('about.html'); parent.document.title = 'tried';</script>\"></iframe>"
      "<a id='manual' href='macro:cdrompath/docs/manual.txt'>manual</a>");
  ASSERT_TRUE(PumpUntil([&] { return fixture.form().Browser()->GetCurrentTitle() == "tried"; }));
  // The frame's try came first; the page's own link is the only one carried out.
  Click("manual");
  ASSERT_TRUE(PumpUntil([&] { return !fixture.launcher.started.empty(); }));
  EXPECT_EQ(fixture.launcher.started, std::vector<Argv>{Manual()});
  EXPECT_TRUE(OnMenu());
  EXPECT_FALSE(fixture.form().ErrorPagePending());
}

struct WrittenLinkCase {
  const char* name;
  const char* href;
};

class WrittenLinkTest : public PageRequestsTest,
                        public ::testing::WithParamInterface<WrittenLinkCase> {};

// A scheme written in capitals is no macro link, and the browser cannot
// follow it either.
TEST_P(WrittenLinkTest, SchemeInCapitalsIsNoMacroLink) {
  OpenDisc(std::string("<a id='link' href='") + GetParam().href + "'>x</a>");
  Click("link");
  ExpectRefused();
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenLinkTest,
                         ::testing::Values(WrittenLinkCase{"AllCapitals", "MACRO:close"},
                                           WrittenLinkCase{"FirstCapital",
                                                           "Macro:cdrompath/docs/manual.txt"},
                                           WrittenLinkCase{"OneCapital", "mAcro:close"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageRequestsTest, AMacroLinkOfAFrameIsRefused) {
  OpenDisc(
      "<iframe src='macro:cdrompath/docs/pack.zip'></iframe>"
      "<a id='manual' href='macro:cdrompath/docs/manual.txt'>manual</a>");
  // The frame's try came first; the page's own link is the only one carried out.
  Click("manual");
  ASSERT_TRUE(PumpUntil([&] { return !fixture.launcher.started.empty(); }));
  EXPECT_EQ(fixture.launcher.started, std::vector<Argv>{Manual()});
  EXPECT_TRUE(OnMenu());
}

struct WebCase {
  const char* name;
  const char* body;   // of a page on a local web server
  const char* click;  // an element of it to click, or nullptr
};

void PrintTo(const WebCase& c, std::ostream* os) { *os << c.name; }

class WebPageTest : public PageRequestsTest, public ::testing::WithParamInterface<WebCase> {};

// A page on the web that the disc links to is no page of the disc.
TEST_P(WebPageTest, StartsNothing) {
  testsupport::LocalWebServer server(Pages{{"/hostile.html", GetParam().body}});
  OpenDisc("<a id='web' href='" + server.Url("/hostile.html") + "'>web</a>");
  Click("web");
  if (GetParam().click) {
    ASSERT_TRUE(fixture.WaitForText("Hostile page"));
    Click(GetParam().click);
  }
  ExpectRefused();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebPageTest,
    ::testing::Values(
        WebCase{"ClickedMacroLink",
                "<html><body>Hostile page <a id='m' href='macro:cdrompath/docs/manual.txt'>m</a>"
                "<iframe src='macro:cdrompath/docs/manual.txt'></iframe></body></html>",
                "m"},
        WebCase{
            "MacroOnLoad",
            "<html><body onload=\"location.href='macro:cdrompath/docs/manual.txt'\">x</body></html>",
            nullptr},
        WebCase{
            "WindowOpen",
            "<html><body><script>window.open('macro:cdrompath/docs/manual.txt')</script></body></html>",
            nullptr},
        WebCase{"Mail",
                "<html><body onload=\"location.href='mailto:a@example.com'\">x</body></html>",
                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A web page inside a frame of the disc's page may try what it likes.
TEST_F(PageRequestsTest, AWebFrameOfTheDiscsPageStartsNothing) {
  testsupport::LocalWebServer server(Pages{{"/frame.html",
                                            "<html><body><script>"
                                            "location.href = 'macro:cdrompath/docs/pack.zip';"
                                            "parent.postMessage('tried', '*');"
                                            "</script></body></html>"}});
  OpenDisc(
      "<script>addEventListener('message', () => { document.title = 'tried'; });</script>"
      "<iframe src='" +
      server.Url("/frame.html") +
      "'></iframe>"
      "<a id='manual' href='macro:cdrompath/docs/manual.txt'>manual</a>");
  ASSERT_TRUE(PumpUntil([&] { return fixture.form().Browser()->GetCurrentTitle() == "tried"; }));
  // The frame's try came first; the page's own link is the only one carried out.
  Click("manual");
  ASSERT_TRUE(PumpUntil([&] { return !fixture.launcher.started.empty(); }));
  EXPECT_EQ(fixture.launcher.started, std::vector<Argv>{Manual()});
  EXPECT_TRUE(OnMenu());
}

TEST_F(PageRequestsTest, AFailedNavigationNeverShowsTheBrowsersOwnErrorText) {
  OpenDisc("<a id='missing' href='nothere.htm'>missing</a>");
  Click("missing");
  std::vector<std::string> seen;
  ASSERT_TRUE(PumpUntil([&] {
    seen.push_back(fixture.PageText());
    return seen.back().find(kErrorHeading) != std::string::npos;
  }));
  for (const std::string& text : seen) {
    EXPECT_EQ(text.find("nothere"), std::string::npos) << text;
    EXPECT_EQ(text.find("Error opening"), std::string::npos) << text;
  }
  // Blank while the timer runs.
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::string()), seen.end());
}

TEST_F(PageRequestsTest, TheBlankPageComesAtOnce) {
  OpenDisc("<a id='missing' href='nothere.htm'>missing</a>");
  Click("missing");
  ASSERT_TRUE(PumpUntil([&] { return fixture.form().ErrorPagePending(); }));
  EXPECT_TRUE(PumpUntil([&] {
    return fixture.PageText().empty() && fixture.Run("document.readyState") == "complete";
  }));
  EXPECT_TRUE(fixture.form().ErrorPagePending());
}

TEST_F(PageRequestsTest, MailGoesToTheDesktopAsOneArgument) {
  OpenDisc(
      "<a id='mail' href='mailto:info@example.com?subject=Velmora disc&amp;body=a;b'>mail</a>");
  Click("mail");
  ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == 1; }));
  EXPECT_EQ(
      fixture.launcher.started[0],
      (Argv{testsupport::kOpener, "mailto:info@example.com?subject=Velmora%20disc&body=a;b"}));
  EXPECT_TRUE(OnMenu());
  EXPECT_FALSE(fixture.form().ErrorPagePending());
}

TEST_F(PageRequestsTest, AFileTheBrowserCannotShowGoesToTheDesktop) {
  OpenDisc("<a id='zip' href='../docs/pack.zip'>zip</a>");
  Click("zip");
  ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == 1; }));
  EXPECT_EQ(fixture.launcher.started[0],
            (Argv{testsupport::kOpener, fixture.Root() + "/docs/pack.zip"}));
  EXPECT_TRUE(OnMenu());
  EXPECT_FALSE(fixture.form().ErrorPagePending());
}

TEST_F(PageRequestsTest, ALinkToABlockedPortEndsOnTheErrorPage) {
  OpenDisc("<a id='blocked' href='http://127.0.0.1:1/'>blocked</a>");
  Click("blocked");
  ExpectRefused();
}

TEST_F(PageRequestsTest, ALinkStoppedByThePageIsNotFollowed) {
  OpenDisc(
      "<a id='blocked' href='http://127.0.0.1:1/' onclick='event.preventDefault(); document.title=\"kept\"'>b</a>");
  Click("blocked");
  ASSERT_TRUE(PumpUntil([&] { return fixture.form().Browser()->GetCurrentTitle() == "kept"; }));
  // A later failure shows the error page; the stopped link had none.
  Click("blocked");
  ASSERT_TRUE(PumpUntil([&] { return fixture.form().Browser()->GetCurrentTitle() == "kept"; }));
  EXPECT_FALSE(fixture.form().ErrorPagePending());
  EXPECT_TRUE(OnMenu());
}

}  // namespace
