/*
 * Feeds short settings texts through AutorunInf and ReadStartSettings and checks the fields that
 * come out. Most tests use the Read helper, which keeps only the window part, with /disc as the
 * root folder. The tables cover the rules for switches, numbers and the border, including where
 * one key overrules another, and the later tests cover single keys, the bridge and the text
 * encoding. The bridge test calls ReadStartSettings itself, because its result lies outside the
 * window part.
 */
#include "autorun/core/start_settings.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using autorun::BorderKind;
using autorun::WindowSetup;

// A bridge in the text would go unnoticed here, since that field is dropped with the rest of the
// settings.
WindowSetup Read(const std::string& inf) {
  return autorun::ReadStartSettings(autorun::AutorunInf(inf), "/disc").window;
}

struct SwitchCase {
  const char* name;
  const char* inf;
  // Picks the one field a row is about, so a single test body serves all four switches.
  std::function<bool(const WindowSetup&)> field;
  bool expected;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchTest : public ::testing::TestWithParam<SwitchCase> {};

// No trimming and no change of case is allowed for: a blank on either side, a capital or a 1
// leaves the switch off.
TEST_P(SwitchTest, IsOnOnlyForTheExactTextTrue) {
  EXPECT_EQ(GetParam().field(Read(GetParam().inf)), GetParam().expected);
}

const auto kMaximised = [](const WindowSetup& w) { return w.maximised; };
const auto kStayOnTop = [](const WindowSetup& w) { return w.stayOnTop; };
const auto kCentred = [](const WindowSetup& w) { return w.centred; };
const auto kScrollBars = [](const WindowSetup& w) { return w.scrollBars; };

// Some rows add a border, because it can overrule a switch. winmax=true is ignored with border 1
// or 7, but works with border=thin, which is no number and so counts as 0. center=true is ignored
// with border 3, the full screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchTest,
    ::testing::Values(
        SwitchCase{"WinmaxTrue", "winmax=true", kMaximised, true},
        SwitchCase{"WinmaxCapital", "winmax=True", kMaximised, false},
        SwitchCase{"WinmaxTrailingBlank", "winmax=true ", kMaximised, false},
        SwitchCase{"WinmaxLeadingBlank", "winmax= true", kMaximised, false},
        SwitchCase{"WinmaxOne", "winmax=1", kMaximised, false},
        SwitchCase{"WinmaxWithSingleBorder", "border=1\nwinmax=true", kMaximised, false},
        SwitchCase{"WinmaxWithBadBorderCountsAsZero", "border=thin\nwinmax=true", kMaximised, true},
        SwitchCase{"WinmaxWithUnknownBorder", "border=7\nwinmax=true", kMaximised, false},
        SwitchCase{"StaytopTrue", "staytop=true", kStayOnTop, true},
        SwitchCase{"StaytopUpper", "staytop=TRUE", kStayOnTop, false},
        SwitchCase{"CenterTrue", "center=true", kCentred, true},
        SwitchCase{"CenterYes", "center=yes", kCentred, false},
        SwitchCase{"CenterFullScreen", "border=3\ncenter=true", kCentred, false},
        SwitchCase{"WinscrollTrue", "winscroll=true", kScrollBars, true},
        SwitchCase{"WinscrollMissing", "", kScrollBars, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
  const char* name;
  const char* inf;
  // An empty optional means that the file sets no usable size, which differs from a size of zero.
  std::optional<int> width;
  std::optional<int> height;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeTest : public ::testing::TestWithParam<SizeCase> {};

// The width is decided first and the height depends on it: a bad or missing width leaves both
// unset, even with a good height, while a bad height loses only itself.
TEST_P(SizeTest, WidthAndHeightShareOneFailure) {
  const WindowSetup setup = Read(GetParam().inf);
  EXPECT_EQ(setup.clientWidth, GetParam().width);
  EXPECT_EQ(setup.clientHeight, GetParam().height);
}

// A $ marks a hexadecimal number, so $200 is 2 * 256 = 512. Numbers must fill the whole value:
// 360px and 480 with a trailing blank both fail.
INSTANTIATE_TEST_SUITE_P(Cases, SizeTest,
                         ::testing::Values(SizeCase{"Both", "width=480\nheight=360", 480, 360},
                                           SizeCase{"HexWidth", "width=$200\nheight=360", 512, 360},
                                           SizeCase{"BadHeightKeepsTheWidth",
                                                    "width=480\nheight=360px", 480, std::nullopt},
                                           SizeCase{"BadWidthKeepsBoth", "width=480 \nheight=360",
                                                    std::nullopt, std::nullopt},
                                           SizeCase{"MissingWidthKeepsBoth", "height=360",
                                                    std::nullopt, std::nullopt},
                                           SizeCase{"Neither", "", std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BorderCase {
  const char* name;
  const char* value;
  BorderKind expected;
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

class BorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderTest, MapsTheValue) {
  EXPECT_EQ(Read(std::string("border=") + GetParam().value).border, GetParam().expected);
}

// Two kinds of odd value end differently. 7 and -1 are numbers with no border of their own and
// give Unchanged, while none and the empty value are not numbers, count as 0 and give Sizeable.
INSTANTIATE_TEST_SUITE_P(
    Cases, BorderTest,
    ::testing::Values(BorderCase{"Zero", "0", BorderKind::Sizeable},
                      BorderCase{"Single", "1", BorderKind::Single},
                      BorderCase{"None", "2", BorderKind::None},
                      BorderCase{"FullScreen", "3", BorderKind::FullScreen},
                      BorderCase{"HexFullScreen", "$3", BorderKind::FullScreen},
                      BorderCase{"Other", "7", BorderKind::Unchanged},
                      BorderCase{"Negative", "-1", BorderKind::Unchanged},
                      BorderCase{"NotANumberCountsAsZero", "none", BorderKind::Sizeable},
                      BorderCase{"Empty", "", BorderKind::Sizeable}),
    [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
  const char* name;
  const char* inf;
  bool centred;
  // The order is left, then top, although the texts name top first: top=40 and left=30 are
  // expected as 30, 40.
  std::optional<std::pair<int, int>> leftTop;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, NeedsBothValuesAndNoFullScreen) {
  const WindowSetup setup = Read(GetParam().inf);
  EXPECT_EQ(setup.centred, GetParam().centred);
  // This must stop the test on a mismatch, because the block below reads leftTop after checking
  // only setup.position.
  ASSERT_EQ(setup.position.has_value(), GetParam().leftTop.has_value());
  if (setup.position) {
    EXPECT_EQ(setup.position->left, GetParam().leftTop->first);
    EXPECT_EQ(setup.position->top, GetParam().leftTop->second);
  }
}

// Unlike the size, the position is all or nothing: one bad value, such as an empty left, drops the
// good one too. Centring beats a position, and full screen beats both.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionTest,
    ::testing::Values(
        PositionCase{"TopAndLeft", "top=40\nleft=30", false, std::pair{30, 40}},
        PositionCase{"BadTop", "top=forty\nleft=30", false, std::nullopt},
        PositionCase{"BadLeft", "top=40\nleft=", false, std::nullopt},
        PositionCase{"CentreWins", "center=true\ntop=40\nleft=30", true, std::nullopt},
        PositionCase{"FullScreenIgnoresPosition", "border=3\ntop=40\nleft=30", false, std::nullopt},
        PositionCase{"FullScreenIgnoresCentre", "border=3\ncenter=true", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The two values exclude each other: 1 gives only the tray icon, 2 only the hidden start. $1 is
// read as 1, but 1 with a trailing blank is no number and turns on neither.
TEST(StartSettings, TaskTurnsOnTheTrayOrTheHiddenStart) {
  EXPECT_TRUE(Read("task=1").trayIcon);
  EXPECT_FALSE(Read("task=1").hiddenStart);
  EXPECT_TRUE(Read("task=2").hiddenStart);
  EXPECT_FALSE(Read("task=2").trayIcon);
  EXPECT_TRUE(Read("task=$1").trayIcon);
  for (const char* other : {"task=0", "task=3", "task=tray", "task=1 "}) {
    // The loop shares these lines, so the value is added to the message to tell which one failed.
    EXPECT_FALSE(Read(other).trayIcon) << other;
    EXPECT_FALSE(Read(other).hiddenStart) << other;
  }
}

// Blanks are looked at only to decide whether there is a title at all. A title with other text
// keeps its blanks at both ends, and one made of blanks gets the same default as a missing key.
TEST(StartSettings, TitleIsUntrimmedWithADefaultWhenBlank) {
  EXPECT_EQ(Read("title=  My disc  ").caption, "  My disc  ");
  EXPECT_EQ(Read("title=   ").caption, "Velmora 2");
  EXPECT_EQ(Read("").caption, "Velmora 2");
}

// The icon's value is trimmed, unlike the title, and its backslashes become slashes. The file name
// is compared by case, so AUTORUN.ICO gives no icon, just as menu.ico does.
TEST(StartSettings, IconOnlyWhenTheValueNamesAutorunIco) {
  EXPECT_EQ(Read("icon=autorun.ico").iconFile, "/disc/autorun.ico");
  EXPECT_EQ(Read("icon= icons\\autorun.ico ").iconFile, "/disc/icons/autorun.ico");
  EXPECT_EQ(Read("icon=menu.ico").iconFile, "");
  EXPECT_EQ(Read("icon=AUTORUN.ICO").iconFile, "");
}

TEST(StartSettings, PageIsResolvedUnderTheDisc) {
  EXPECT_EQ(Read("html=.\\pages\\menu.html").pagePath, "/disc/pages/menu.html");
  // A bare file name has no folder to keep, so the page path stays empty, as in the
  // ResolvePagePath cases.
  EXPECT_EQ(Read("html=menu.html").pagePath, "");
}

// The title stands before the bridge in the text and still is not read: the caption is empty, not
// Menu and not the default. So the bridge is looked up before the window keys, whatever their
// order in the file.
TEST(StartSettings, BridgeStopsTheReading) {
  const auto settings = autorun::ReadStartSettings(
      autorun::AutorunInf(
          "title=Menu\r\nbridge=  macro:cdrompath\\setup\\install.sh \r\ntask=1\r\n"),
      "/disc");
  ASSERT_TRUE(settings.bridgeFile.has_value());
  // The blanks around the value are trimmed before the token is cut off; otherwise the leading
  // ones would keep macro:cdrompath from being found at the start.
  EXPECT_EQ(*settings.bridgeFile, "/disc/setup/install.sh");
  EXPECT_EQ(settings.window.caption, "");
  EXPECT_FALSE(settings.window.trayIcon);

  // The token alone still counts as a bridge and names the root folder itself, whereas a value of
  // blanks counts as none.
  EXPECT_EQ(
      autorun::ReadStartSettings(autorun::AutorunInf("bridge=macro:cdrompath"), "/disc").bridgeFile,
      "/disc/");
  EXPECT_FALSE(autorun::ReadStartSettings(autorun::AutorunInf("bridge=   "), "/disc")
                   .bridgeFile.has_value());
}

}  // namespace

namespace {

// Paths from an old disc's file are Windows-1252 text and name the files as
// the disc's file system (UTF-8) writes them.
TEST(StartSettingsText, PathsAreReadAsTheTitleIs) {
  // The byte FC is expected back as C3 BC and E9 as C3 A9, in the caption and in both paths alike.
  // A path left in its old bytes would not match the file's name on the disc.
  const WindowSetup window =
      Read("title=Men\xFC\r\nicon=Symbol\xE9\\autorun.ico\r\nhtml=x\\menu\\Men\xFC.htm\r\n");
  EXPECT_EQ(window.caption, "Men\xC3\xBC");
  EXPECT_EQ(window.iconFile, "/disc/Symbol\xC3\xA9/autorun.ico");
  EXPECT_EQ(window.pagePath, "/disc/menu/Men\xC3\xBC.htm");
}

// If the mark stayed in the text it would become part of the first key, title would not be found
// and the caption would be the default.
TEST(StartSettingsText, AByteOrderMarkLosesNoKey) {
  // A hex escape takes in every hex digit that follows. The t of title ends it here, but a key
  // starting with a to f would need the literal split in two.
  EXPECT_EQ(Read("\xEF\xBB\xBFtitle=Marked\r\nhtml=.\\pages\\menu.html").caption, "Marked");
}

}  // namespace
