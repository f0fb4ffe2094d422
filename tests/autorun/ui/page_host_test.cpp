// The page in the browser: the menu, its macro links, the error page.
#include <wx/webview.h>

#include <gtest/gtest.h>

#include "tests/autorun/ui/form_fixture.h"
#include "tests/autorun/ui/gui_support.h"

namespace {

using testsupport::FormFixture;
using testsupport::PumpUntil;

// Each test prepares a disc folder in the fixture, opens the form on it and then drives the page
// by clicking links through script expressions. Page loads and clicks take effect while events are
// pumped, so WaitForText and PumpUntil come before the checks that depend on them. Results are
// read from the fixture: what the launcher was asked to start, the messages shown, the page's text
// and address, and whether the form is gone.
constexpr const char* kErrorHeading = "Error Loading Page Content...";

class PageHostTest : public ::testing::Test {
 protected:
  // The files must be in place before Open, which reads the settings and starts the page. A failed
  // ASSERT here returns from this helper only, so the calling test still runs its remaining lines.
  void OpenSampleDisc() {
    testsupport::CopySampleDisc(fixture.Root());
    fixture.Open();
    ASSERT_TRUE(fixture.WaitForText("Velmora disc"));
  }
  void Click(const std::string& id) { fixture.Click("document.getElementById('" + id + "')"); }

  FormFixture fixture;
};

TEST_F(PageHostTest, MenuPageLoads) {
  OpenSampleDisc();
  EXPECT_TRUE(fixture.form().Browser()->GetCurrentURL().EndsWith("/pages/menu.html"));
  EXPECT_FALSE(fixture.form().ErrorPagePending());
  EXPECT_TRUE(fixture.messages.empty());
}

TEST_F(PageHostTest, MacroLinksOpenTheDiscsFilesAndKeepThePage) {
  OpenSampleDisc();
  std::size_t clicks = 0;
  // Waiting for one more start after each click keeps the launcher's list in click order, which
  // the comparison below relies on.
  for (const char* id : {"manual", "quickstart", "docs", "mycomputer", "controlpanel"}) {
    Click(id);
    ASSERT_TRUE(PumpUntil([&] { return fixture.launcher.started.size() == clicks + 1; })) << id;
    ++clicks;
  }
  const std::string root = fixture.Root();
  // Each inner list is one argument vector: the space in "Quick Start.txt" must not split it, and
  // the last link starts a program directly, without the opener.
  const std::vector<std::vector<std::string>> expected = {
      {testsupport::kOpener, root + "/docs/manual.txt"},
      {testsupport::kOpener, root + "/docs/Quick Start.txt"},
      {testsupport::kOpener, root + "/docs"},
      {testsupport::kOpener, "/"},
      {"/usr/bin/settings-panel"},
  };
  EXPECT_EQ(fixture.launcher.started, expected);
  EXPECT_TRUE(fixture.form().Browser()->GetCurrentURL().EndsWith("/pages/menu.html"));
  EXPECT_NE(fixture.PageText().find("Velmora disc"), std::string::npos);
}

TEST_F(PageHostTest, OrdinaryLinksAreFollowed) {
  OpenSampleDisc();
  Click("about");
  ASSERT_TRUE(fixture.WaitForText("This disc holds"));
  EXPECT_TRUE(fixture.form().Browser()->GetCurrentURL().EndsWith("/pages/about.html"));
}

TEST_F(PageHostTest, ABrokenLinkLeadsToTheErrorPage) {
  OpenSampleDisc();
  Click("missing");
  ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
}

TEST_F(PageHostTest, AMissingStartPageShowsTheErrorPageWithItsCloseLinkOnly) {
  testsupport::CopySampleDisc(fixture.Root());
  fixture.WriteInf("html=.\\pages\\missing.html\r\n");
  fixture.Open();
  EXPECT_TRUE(fixture.form().ErrorPagePending());
  ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
  EXPECT_EQ(fixture.PageText(), std::string(kErrorHeading) + "\n\nClose");
  EXPECT_EQ(fixture.Run("Array.from(document.links).map(a => a.getAttribute('href')).join(' ')"),
            "macro:close");
  EXPECT_FALSE(fixture.form().ErrorPagePending());
}

TEST_F(PageHostTest, APageNamedWithOneFolderOnlyShowsTheErrorPage) {
  testsupport::CopySampleDisc(fixture.Root());
  // The sample disc does have pages/menu.html, so the error comes from the way the path is
  // written: without the leading ".\" the page is not found.
  fixture.WriteInf("html=pages\\menu.html\r\n");
  fixture.Open();
  ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
}

TEST_F(PageHostTest, TheErrorPagesCloseLinkEndsTheMenu) {
  fixture.WriteInf("title=No page\r\n");
  fixture.Open();
  ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
  fixture.Click("document.links[0]");
  EXPECT_TRUE(PumpUntil([&] { return fixture.FormGone(); }));
}

TEST_F(PageHostTest, AMissingSettingsFileIsReportedAndShowsTheErrorPage) {
  fixture.Open();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Unable to load autorun.inf.", "Velmora"}};
  EXPECT_EQ(fixture.messages, expected);
  EXPECT_EQ(fixture.form().GetTitle(), "");
  EXPECT_EQ(fixture.form().GetClientSize(), wxSize(355, 376));
  ASSERT_TRUE(fixture.WaitForText(kErrorHeading));
}

}  // namespace
