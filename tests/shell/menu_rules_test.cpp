#include "shell/menu_rules.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "res/ids.h"
#include "shell/commands.h"
#include "shell/page_indicator.h"

namespace {

using namespace app;
using namespace res::cmd;
using views::ViewMode;

// Every command of the table, with the state a user sees of its menu item,
// tool bar button or key: a case names what it grays, the rest is enabled.
struct MenuCase {
  const char* name;
  MenuContext context;
  std::set<int> grayed;
};

class MenuStateTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuStateTest, ItemsGrayAsTheFrameSays) {
  for (const Command& command : kCommands) {
    const bool expected = !GetParam().grayed.contains(command.id);
    EXPECT_EQ(MenuItemEnabled(command.id, GetParam().context), expected)
        << "command " << command.id;
  }
}

// The keys of the accelerator table that reach no handler at all.
const std::set<int> kNoHandler = {kEditUndo, kEditCut, kEditCopy, kEditPaste, kNextPane, kPrevPane};
// What only an open view (or the framework on its document) handles.
const std::set<int> kViewOnly = {kPrint, kPrintPreview, kRollStep, kPageUp, kPageDown, kFileSave};
const std::set<int> kDataOnly = {kCloseData, kUserInfo, kReportTitle, kSaveData,
                                 kExportEventReport};
const std::set<int> kModeItems = {kShowTrend, kShowTable, kShowAnalysis};

std::set<int> With(std::set<int> base, std::initializer_list<std::set<int>> more) {
  for (const auto& ids : more) base.insert(ids.begin(), ids.end());
  return base;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MenuStateTest,
    ::testing::Values(
        MenuCase{"AtStart",
                 {1, 1, ViewMode::None, false},
                 With(kNoHandler, {kDataOnly, kViewOnly, kModeItems, {kOpenOtherId}})},
        MenuCase{
            "TrendAfterDownload", {0, 0, ViewMode::Trend, true}, With(kNoHandler, {{kShowTrend}})},
        MenuCase{"Table", {0, 0, ViewMode::Table, true}, With(kNoHandler, {{kShowTable}})},
        MenuCase{"Report", {0, 0, ViewMode::Report, true}, With(kNoHandler, {{kShowAnalysis}})},
        MenuCase{"OpenedFileNoOtherId",
                 {0, 1, ViewMode::Trend, true},
                 With(kNoHandler, {{kOpenOtherId, kShowTrend}})},
        // Data without a view: only the view's commands gray.
        MenuCase{"DataWithoutView",
                 {0, 0, ViewMode::Trend, false},
                 With(kNoHandler, {kViewOnly, {kShowTrend}})},
        // A mode outside 0..3 leaves the Mode items as the handler rule has them.
        MenuCase{
            "UnknownMode", {0, 0, static_cast<ViewMode>(7), false}, With(kNoHandler, {kViewOnly})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuHandlers, ViewCommandsNeedAnOpenView) {
  for (int id : kViewOnly) {
    EXPECT_FALSE(HasHandler(id, false)) << id;
    EXPECT_TRUE(HasHandler(id, true)) << id;
  }
  for (int id : {kNewDataCapture, kOpenSavedData, kFindBluetoothRadio, kAbout, kFileOpen, kExit})
    EXPECT_TRUE(HasHandler(id, false)) << id;
  for (int id : kNoHandler) EXPECT_FALSE(HasHandler(id, true)) << id;
  // A number that is no command: neither handled nor enabled.
  for (int id : {0, -1, res::str::kAppName}) {
    EXPECT_FALSE(HasHandler(id, true)) << id;
    EXPECT_FALSE(MenuItemEnabled(id, {0, 0, ViewMode::Trend, true})) << id;
  }
}

// The table itself: one row per number, one command per tool bar slot, and
// the keys of a row in use from the first.
TEST(CommandTable, RowsAreUnique) {
  std::set<int> ids, slots;
  for (const Command& c : kCommands) {
    EXPECT_TRUE(ids.insert(c.id).second) << "command " << c.id << " twice";
    if (c.toolSlot >= 0) {
      EXPECT_TRUE(slots.insert(c.toolSlot).second) << "slot " << c.toolSlot << " twice";
    }
    EXPECT_TRUE(c.keys[0] || !c.keys[1]) << c.id;
    EXPECT_EQ(FindCommand(c.id), &c);
  }
  EXPECT_EQ(FindCommand(0), nullptr);
}

// Pages count from 0 inside and from 1 on screen, so page 4 of 5 reads "5/5". With a count of zero
// or less the numbers are left out, whatever the page.
TEST(PageIndicator, Texts) {
  EXPECT_EQ(PageIndicatorText(0, 5), "Page:1/5");
  EXPECT_EQ(PageIndicatorText(4, 5), "Page:5/5");
  EXPECT_EQ(PageIndicatorText(0, 0), "Page:");
  EXPECT_EQ(PageIndicatorText(3, -1), "Page:");
}

}  // namespace
