#include "shell/menu_rules.h"

#include <map>

#include <gtest/gtest.h>

#include "res/ids.h"
#include "shell/page_indicator.h"

namespace {

using namespace app;
using namespace res::cmd;

// Every item of the menus, with the state a user sees.
constexpr int kMenuItems[] = {kNewDataCapture, kFindBluetoothRadio, kOpenOtherId, kSaveData,
                              kOpenSavedData, kExportEventReport, kCloseData, kPrintPreview,
                              kPrint, kExit, kUserInfo, kReportTitle, kShowTrend, kShowTable,
                              kShowAnalysis, kRollStep, kAnalysisSetup, kUnitSetup, kAbout};

struct MenuCase {
  const char* name;
  MenuContext context;
  std::map<int, bool> expected;  // items not named are enabled
};

class MenuStateTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuStateTest, ItemsGrayAsTheFrameSays) {
  for (int id : kMenuItems) {
    const auto it = GetParam().expected.find(id);
    const bool expected = it == GetParam().expected.end() || it->second;
    EXPECT_EQ(MenuItemEnabled(id, GetParam().context), expected) << "command " << id;
  }
}

const std::map<int, bool> kDataGrayed = {{kCloseData, false}, {kUserInfo, false},
                                         {kReportTitle, false}, {kSaveData, false},
                                         {kExportEventReport, false}};

std::map<int, bool> With(std::map<int, bool> base, const std::map<int, bool>& more) {
  for (const auto& [id, on] : more) base[id] = on;
  return base;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MenuStateTest,
    ::testing::Values(
        MenuCase{"AtStart", {1, 1, 0, false},
                 With(kDataGrayed, {{kOpenOtherId, false}, {kShowTrend, false},
                                    {kShowTable, false}, {kShowAnalysis, false},
                                    {kRollStep, false}, {kPrintPreview, false},
                                    {kPrint, false}})},
        MenuCase{"TrendAfterDownload", {0, 0, 1, true}, {{kShowTrend, false}}},
        MenuCase{"Table", {0, 0, 2, true}, {{kShowTable, false}}},
        MenuCase{"Report", {0, 0, 3, true}, {{kShowAnalysis, false}}},
        MenuCase{"OpenedFileNoOtherId", {0, 1, 1, true},
                 {{kOpenOtherId, false}, {kShowTrend, false}}},
        MenuCase{"ClosedAfterDownload", {1, 1, 0, false},
                 With(kDataGrayed, {{kOpenOtherId, false}, {kShowTrend, false},
                                    {kShowTable, false}, {kShowAnalysis, false},
                                    {kRollStep, false}, {kPrintPreview, false},
                                    {kPrint, false}})},
        // A mode outside 0..3 leaves the Mode items as the handler rule has them.
        MenuCase{"UnknownMode", {0, 0, 7, false},
                 {{kRollStep, false}, {kPrintPreview, false}, {kPrint, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuHandlers, ViewCommandsNeedAnOpenView) {
  for (int id : {kPrint, kPrintPreview, kRollStep, kPageUp, kPageDown, kFileSave}) {
    EXPECT_FALSE(HasHandler(id, false)) << id;
    EXPECT_TRUE(HasHandler(id, true)) << id;
  }
  for (int id : {kNewDataCapture, kOpenSavedData, kFindBluetoothRadio, kAbout, kFileOpen})
    EXPECT_TRUE(HasHandler(id, false)) << id;
  // The edit accelerators reach no handler at all.
  for (int id : {57634, 57635, 57637, 57643, 57680, 57681}) EXPECT_FALSE(HasHandler(id, true)) << id;
}

TEST(PageIndicator, Texts) {
  EXPECT_EQ(PageIndicatorText(0, 5), "Page:1/5");
  EXPECT_EQ(PageIndicatorText(4, 5), "Page:5/5");
  EXPECT_EQ(PageIndicatorText(0, 0), "Page:");
  EXPECT_EQ(PageIndicatorText(3, -1), "Page:");
}

}  // namespace
