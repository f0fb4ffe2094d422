// Command IDs of the main program, by their resource numbers. wxWidgets
// refuses window IDs from 32767 up, so every number is mapped once, here, to
// the window ID the menus, accelerators and handlers use.
#pragma once

#include <string>

namespace app::cmd {

inline constexpr int kNewDataCapture = 57600;
inline constexpr int kFileOpen = 57601;  // the framework's generic open (Ctrl+O)
inline constexpr int kFileSave = 57603;  // the framework's generic save (Ctrl+S)
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kPageUp = 32773;
inline constexpr int kPageDown = 32774;
inline constexpr int kOpenOtherId = 32775;
inline constexpr int kShowTrend = 32776;
inline constexpr int kShowTable = 32777;
inline constexpr int kCloseData = 32779;
inline constexpr int kUserInfo = 32784;
inline constexpr int kReportTitle = 32785;
inline constexpr int kOpenSavedData = 32786;
inline constexpr int kRollStep = 32801;
inline constexpr int kSaveData = 32803;
inline constexpr int kShowAnalysis = 32810;
inline constexpr int kAnalysisSetup = 32811;
inline constexpr int kFindBluetoothRadio = 32813;
inline constexpr int kUnitSetup = 32817;
inline constexpr int kExportEventReport = 32818;

// The window ID for a command's resource number: the framework's stock ID
// where the framework's own handler is wanted, a fixed ID below 32767 else.
int WinId(int resId);
// The resource number for a window ID, 0 for an ID that is no command.
int ResId(int winId);
// The name a resource file gives the command's menu item.
std::string XrcName(int resId);

}  // namespace app::cmd
