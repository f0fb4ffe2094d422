#include "shell/menu_rules.h"

#include <algorithm>
#include <iterator>

#include "res/ids.h"

namespace app {
namespace {

using namespace res::cmd;

constexpr int kAlwaysHandled[] = {
    kNewDataCapture, kAbout, kFileOpen, kExit,                              // application
    kFindBluetoothRadio, kOpenOtherId, kSaveData, kOpenSavedData,           // main frame
    kExportEventReport, kCloseData, kUserInfo, kReportTitle, kShowTrend,
    kShowTable, kShowAnalysis, kAnalysisSetup, kUnitSetup};
constexpr int kViewHandled[] = {kPrint, kPrintPreview, kRollStep, kPageUp, kPageDown, kFileSave};
constexpr int kNeedData[] = {kCloseData, kUserInfo, kReportTitle, kSaveData, kExportEventReport};

bool In(const int* first, const int* last, int id) { return std::find(first, last, id) != last; }

}  // namespace

bool HasHandler(int commandId, bool viewOpen) {
  if (In(std::begin(kAlwaysHandled), std::end(kAlwaysHandled), commandId)) return true;
  return viewOpen && In(std::begin(kViewHandled), std::end(kViewHandled), commandId);
}

bool MenuItemEnabled(int commandId, const MenuContext& c) {
  bool enabled = HasHandler(commandId, c.viewOpen);
  if (In(std::begin(kNeedData), std::end(kNeedData), commandId)) enabled = c.noData == 0;
  if (commandId == kOpenOtherId) enabled = c.noOtherId == 0;
  switch (c.viewMode) {
    case views::ViewMode::None:
      if (commandId == kShowTrend || commandId == kShowTable || commandId == kShowAnalysis)
        enabled = false;
      break;
    case views::ViewMode::Trend:
      if (commandId == kShowTrend) enabled = false;
      if (commandId == kShowTable) enabled = true;
      break;
    case views::ViewMode::Table:
      if (commandId == kShowTrend) enabled = true;
      if (commandId == kShowTable) enabled = false;
      break;
    case views::ViewMode::Report:
      if (commandId == kShowTrend || commandId == kShowTable) enabled = true;
      if (commandId == kShowAnalysis) enabled = false;
      break;
  }
  return enabled;
}

}  // namespace app
