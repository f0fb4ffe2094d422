// The window that "autorun.inf" asks for, as the window system has it.
#include <functional>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

#include "autorun/ui/tray_icon.h"
#include "tests/autorun/ui/form_fixture.h"
#include "tests/autorun/ui/gui_support.h"

namespace {

using autorun::TFormAutorun;
using testsupport::FormFixture;
using testsupport::PumpUntil;

// The unsigned 0 picks the constructor that takes a display index; a plain 0 could also be a null
// window pointer and would not compile. The geometry is the whole first display, panels included.
wxSize ScreenSize() { return wxDisplay(0u).GetGeometry().GetSize(); }

// True only if every bit of style is set. A false answer for a combination therefore shows just
// that one bit is missing, which is why the cases below test absent styles one at a time.
bool HasStyle(const TFormAutorun& form, long style) {
  return (form.GetWindowStyleFlag() & style) == style;
}

struct WindowCase {
  const char* name;
  const char* inf;
  // Runs on the open form once its page has loaded, so a check may also run scripts in the page.
  std::function<void(TFormAutorun&)> check;
};

// Lets GoogleTest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowSetupTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowSetupTest, AppliesTheSetting) {
  FormFixture fixture;
  testsupport::CopySampleDisc(fixture.Root());
  // Written after the sample disc is copied, so that no settings copied with it can replace these.
  // An empty inf merely leaves a blank first line.
  fixture.WriteInf(std::string(GetParam().inf) + "\r\nhtml=.\\pages\\menu.html\r\n");
  TFormAutorun& form = fixture.Open();
  ASSERT_TRUE(fixture.WaitForText("Velmora disc"));
  GetParam().check(form);
  // Holds for the malformed values too: "300px" and "four" are passed over without a message.
  EXPECT_TRUE(fixture.messages.empty());
}

// The size cases show an order: a bad height leaves the width at 400 with the default height of
// 376, but a bad width also keeps a valid height of 300 from being applied, giving 355 by 376.
// Numbers may be hexadecimal after a dollar sign: left=$1E is 16 + 14 = 30. Only lower-case "true"
// switches an option on, as the "True" case shows for staytop.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSetupTest,
    ::testing::Values(
        WindowCase{"DefaultSize", "",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetClientSize(), wxSize(355, 376)); }},
        WindowCase{"WidthAndHeight", "width=400\r\nheight=300",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetClientSize(), wxSize(400, 300)); }},
        WindowCase{"BadHeightKeepsTheWidth", "width=400\r\nheight=300px",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetClientSize(), wxSize(400, 376)); }},
        WindowCase{"BadWidthKeepsBoth", "width=four\r\nheight=300",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetClientSize(), wxSize(355, 376)); }},
        WindowCase{"Position", "top=40\r\nleft=$1E",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetPosition(), wxPoint(30, 40)); }},
        WindowCase{"Centred", "width=400\r\nheight=300\r\ncenter=true\r\ntop=40\r\nleft=30",
                   [](TFormAutorun& f) {
                     const wxSize screen = ScreenSize();
                     const wxRect rect = f.GetRect();
                     // The tolerance covers the halving of an odd remainder: a window 401 wide on
                     // a screen of 1024 leaves 623, whose half is 311.5, so 311 and 312 both pass.
                     // The top and left of this case would fail it on an ordinary screen.
                     EXPECT_NEAR(rect.x, (screen.x - rect.width) / 2, 1);
                     EXPECT_NEAR(rect.y, (screen.y - rect.height) / 2, 1);
                   }},
        WindowCase{"Sizeable", "border=0",
                   [](TFormAutorun& f) {
                     EXPECT_TRUE(HasStyle(f, wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxCAPTION));
                   }},
        WindowCase{"SingleBorder", "border=1",
                   [](TFormAutorun& f) {
                     EXPECT_TRUE(HasStyle(f, wxCAPTION));
                     EXPECT_FALSE(HasStyle(f, wxRESIZE_BORDER));
                     EXPECT_FALSE(HasStyle(f, wxMAXIMIZE_BOX));
                   }},
        WindowCase{"NoBorder", "border=2",
                   [](TFormAutorun& f) {
                     EXPECT_FALSE(HasStyle(f, wxCAPTION));
                     EXPECT_FALSE(HasStyle(f, wxRESIZE_BORDER));
                   }},
        WindowCase{"FullScreenIgnoresCentreAndPosition",
                   "border=3\r\ncenter=true\r\ntop=40\r\nleft=30",
                   [](TFormAutorun& f) {
                     // Starting at (0, 0) shows that top=40 and left=30 had no effect, and the
                     // full size that no centring moved the window.
                     EXPECT_EQ(f.GetRect(), wxRect(wxPoint(0, 0), ScreenSize()));
                     EXPECT_FALSE(HasStyle(f, wxCAPTION));
                   }},
        WindowCase{"StayOnTop", "staytop=true",
                   [](TFormAutorun& f) { EXPECT_TRUE(HasStyle(f, wxSTAY_ON_TOP)); }},
        WindowCase{"StayOnTopOnlyForTrue", "staytop=True",
                   [](TFormAutorun& f) { EXPECT_FALSE(HasStyle(f, wxSTAY_ON_TOP)); }},
        WindowCase{"HiddenStartHasNoTaskbarButton", "task=2",
                   [](TFormAutorun& f) {
                     EXPECT_TRUE(f.IsShown());
                     EXPECT_TRUE(HasStyle(f, wxFRAME_NO_TASKBAR));
                     // This is what sets task=2 apart from task=1: both stay off the taskbar, but
                     // only task=1 makes a tray icon.
                     EXPECT_EQ(f.TrayIcon(), nullptr);
                   }},
        WindowCase{"TrayStartHasNoTaskbarButton", "task=1",
                   [](TFormAutorun& f) {
                     EXPECT_TRUE(f.IsShown());
                     EXPECT_TRUE(HasStyle(f, wxFRAME_NO_TASKBAR));
                     EXPECT_NE(f.TrayIcon(), nullptr);
                   }},
        WindowCase{"OrdinaryStartHasATaskbarButton", "task=0",
                   [](TFormAutorun& f) { EXPECT_FALSE(HasStyle(f, wxFRAME_NO_TASKBAR)); }},
        WindowCase{"TitleUntrimmed", "title=  My disc  ",
                   [](TFormAutorun& f) {
                     EXPECT_EQ(f.GetTitle(), "  My disc  ");
                     // The application's display name takes the title as well, with its spaces
                     // kept.
                     EXPECT_EQ(wxTheApp->GetAppDisplayName(), "  My disc  ");
                   }},
        WindowCase{"BlankTitle",
                   "title=  ", [](TFormAutorun& f) { EXPECT_EQ(f.GetTitle(), "Velmora 2"); }},
        WindowCase{"Icon", "icon=autorun.ico",
                   [](TFormAutorun& f) { EXPECT_EQ(f.GetIcon().GetWidth(), 32); }},
        WindowCase{"IconNotNamedAutorunIco", "icon=pages\\menu.html",
                   [](TFormAutorun& f) { EXPECT_FALSE(f.GetIcon().IsOk()); }},
        WindowCase{"NoScrollBars", "",
                   [](TFormAutorun& f) {
                     wxString overflow;
                     f.Browser()->RunScript("getComputedStyle(document.documentElement).overflow",
                                            &overflow);
                     // The value is computed by the browser, so it shows the style in effect on
                     // the page, not just that the setting was read.
                     EXPECT_EQ(overflow, "hidden");
                   }},
        WindowCase{"ScrollBars", "winscroll=true",
                   [](TFormAutorun& f) {
                     wxString overflow;
                     f.Browser()->RunScript("getComputedStyle(document.documentElement).overflow",
                                            &overflow);
                     // "visible" is the CSS initial value of overflow, so here nothing has hidden
                     // the bars.
                     EXPECT_EQ(overflow, "visible");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayMenu, MinimizeShowAndCloseTheWindow) {
  FormFixture fixture;
  testsupport::CopySampleDisc(fixture.Root());
  fixture.WriteInf("task=1\r\ntitle=Tray disc\r\nhtml=.\\pages\\menu.html\r\n");
  TFormAutorun& form = fixture.Open();
  autorun::AutorunTrayIcon* tray = form.TrayIcon();
  ASSERT_NE(tray, nullptr);

  // wxWidgets normally deletes this menu after popping it up; called directly, the method leaves
  // that to the test.
  std::unique_ptr<wxMenu> menu(tray->CreatePopupMenu());
  // Stops the test here on a wrong count, since the lookups by position below need items 0 to 3.
  ASSERT_EQ(menu->GetMenuItemCount(), 4u);
  EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Minimize");
  EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabelText(), "Show");
  EXPECT_TRUE(menu->FindItemByPosition(2)->IsSeparator());
  EXPECT_EQ(menu->FindItemByPosition(3)->GetItemLabelText(), "Close");

  // Sends the tray icon the event a chosen item would cause, without a menu on the screen.
  // ProcessEvent returns after the handler has run, so the window's state can be checked at once.
  auto choose = [&](int position) {
    wxCommandEvent event(wxEVT_MENU, menu->FindItemByPosition(position)->GetId());
    tray->ProcessEvent(event);
  };
  choose(0);
  EXPECT_FALSE(form.IsShown());
  choose(1);
  EXPECT_TRUE(form.IsShown());

  // One click event serves twice, because a left click toggles: it hides the shown window, then
  // shows the hidden one.
  wxTaskBarIconEvent click(wxEVT_TASKBAR_LEFT_DOWN, tray);
  tray->ProcessEvent(click);
  EXPECT_FALSE(form.IsShown());
  tray->ProcessEvent(click);
  EXPECT_TRUE(form.IsShown());

  choose(3);
  // Closing is awaited with the event loop running, as the form need not be gone when the handler
  // returns. Neither form nor tray may be used after this.
  EXPECT_TRUE(PumpUntil([&] { return fixture.FormGone(); }));
}

struct BridgeCase {
  const char* name;
  const char* bridge;
  std::vector<testsupport::Argv> started;  // "@" stands for the disc's folder
};

void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

class BridgeTest : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeTest, OpensTheFileInsteadOfTheMenu) {
  FormFixture fixture;
  testsupport::CopySampleDisc(fixture.Root());
  fixture.WriteInf(std::string("[menu]\r\nbridge=") + GetParam().bridge +
                   "\r\nhtml=.\\pages\\menu.html\r\n");
  TFormAutorun& form = fixture.Open();
  // True in each case, even where nothing was started: a bridge line takes the menu's place
  // whether or not its file can be opened.
  EXPECT_TRUE(form.BridgeLaunched());
  // Compares the whole list, so an extra start fails too. On a disc at /tmp/d, "@/docs/manual.txt"
  // becomes /tmp/d/docs/manual.txt.
  EXPECT_EQ(fixture.launcher.started, testsupport::OnDisc(GetParam().started, fixture.Root()));
  EXPECT_FALSE(form.ErrorPagePending());
}

// The spaces around the first value must be trimmed and backslashes turned into slashes. A name
// without the macro prefix is taken relative to the disc, so the first two cases start the same
// command.
INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeTest,
    ::testing::Values(
        BridgeCase{"DiscFile",
                   " macro:cdrompath\\docs\\manual.txt ",
                   {{testsupport::kOpener, "@/docs/manual.txt"}}},
        BridgeCase{"PlainName", "docs\\manual.txt", {{testsupport::kOpener, "@/docs/manual.txt"}}},
        BridgeCase{"TokenAloneOpensNothing", "macro:cdrompath", {}},
        BridgeCase{"MissingFileOpensNothing", "macro:cdrompath\\setup.sh", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
