// The main program's commands, one row each, without windows: who handles a
// command, the frame's menu rule for it, its place on the tool bar and its
// keys. The menu rules, the tool bar and the accelerator table are built from
// these rows; the windows add each row's handler (ui/app/command_table).
#pragma once

#include <array>
#include <span>

#include "res/ids.h"

namespace app {

// Who handles a command along the command route.
enum class Route {
  kNone,   // nothing: the key is in the accelerator table and reaches no handler
  kApp,    // the application object, or the framework's document manager on it
  kFrame,  // the main frame
  kView,   // the active view or the framework on its document: only while a view is open
};

// The frame's rule for a command's menu item, applied over the handler rule.
enum class MenuRule {
  kHandler,       // the handler rule alone
  kNeedsData,     // enabled while a recording is loaded
  kNeedsOtherId,  // enabled while another ID of the download can be opened
  kModeTrend,     // the three Mode items, by the display mode
  kModeTable,
  kModeAnalysis,
};

struct Command {
  int id;  // the resource number (res/ids.h)
  const char* stockName =
      nullptr;  // the toolkit's stock ID by its resource name, else one of our own
  Route route = Route::kNone;
  MenuRule rule = MenuRule::kHandler;
  int toolSlot = -1;                     // place on the tool bar from the left, -1 for none
  std::array<const char*, 2> keys = {};  // accelerator keys ("Ctrl+N"), unused ones null
};

namespace command_table {

using namespace res::cmd;

// The tool bar's slots without a command are separators. New data capture is
// deliberately not the stock "new": the document manager would take it as
// "new document"; Exit is not the stock exit, which brings a key of its own
// (Ctrl+Q) that the program does not have. The generic open and save, print,
// preview and About are the framework's own commands.
inline constexpr Command kCommands[] = {
    {.id = kNewDataCapture, .route = Route::kApp, .toolSlot = 0, .keys = {"Ctrl+N"}},
    {.id = kFileOpen, .stockName = "wxID_OPEN", .route = Route::kApp, .keys = {"Ctrl+O"}},
    {.id = kFileSave, .stockName = "wxID_SAVE", .route = Route::kView, .keys = {"Ctrl+S"}},
    {.id = kPrint,
     .stockName = "wxID_PRINT",
     .route = Route::kView,
     .toolSlot = 3,
     .keys = {"Ctrl+P"}},
    {.id = kPrintPreview, .stockName = "wxID_PREVIEW", .route = Route::kView},
    {.id = kAbout, .stockName = "wxID_ABOUT", .route = Route::kApp, .toolSlot = 7},
    {.id = kExit, .route = Route::kFrame},
    {.id = kPageUp, .route = Route::kView, .toolSlot = 5},
    {.id = kPageDown, .route = Route::kView, .toolSlot = 6},
    {.id = kRollStep, .route = Route::kView},
    {.id = kOpenOtherId, .route = Route::kFrame, .rule = MenuRule::kNeedsOtherId},
    {.id = kShowTrend, .route = Route::kFrame, .rule = MenuRule::kModeTrend},
    {.id = kShowTable, .route = Route::kFrame, .rule = MenuRule::kModeTable},
    {.id = kShowAnalysis, .route = Route::kFrame, .rule = MenuRule::kModeAnalysis},
    {.id = kCloseData, .route = Route::kFrame, .rule = MenuRule::kNeedsData},
    {.id = kUserInfo, .route = Route::kFrame, .rule = MenuRule::kNeedsData},
    {.id = kReportTitle, .route = Route::kFrame, .rule = MenuRule::kNeedsData},
    {.id = kSaveData, .route = Route::kFrame, .rule = MenuRule::kNeedsData},
    {.id = kExportEventReport, .route = Route::kFrame, .rule = MenuRule::kNeedsData},
    {.id = kOpenSavedData, .route = Route::kFrame, .toolSlot = 1},
    {.id = kFindBluetoothRadio, .route = Route::kFrame, .toolSlot = 2},
    {.id = kAnalysisSetup, .route = Route::kFrame},
    {.id = kUnitSetup, .route = Route::kFrame},
    {.id = kEditUndo, .keys = {"Ctrl+Z", "Alt+Back"}},
    {.id = kEditCut, .keys = {"Ctrl+X", "Shift+Delete"}},
    {.id = kEditCopy, .keys = {"Ctrl+C", "Ctrl+Insert"}},
    {.id = kEditPaste, .keys = {"Ctrl+V", "Shift+Insert"}},
    {.id = kNextPane, .keys = {"F6"}},
    {.id = kPrevPane, .keys = {"Shift+F6"}},
};

}  // namespace command_table

inline constexpr std::span<const Command> kCommands = command_table::kCommands;

// The row of a resource number, null for a number that is no command.
constexpr const Command* FindCommand(int id) {
  for (const Command& c : kCommands)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace app
