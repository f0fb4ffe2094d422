// Every resource number the main program uses, named once: its commands,
// strings, dialogs and the controls on them. The resource files (strings.cpp,
// pulvane.xrc, accelerators.txt) carry the same numbers.
#pragma once

// The commands, by their resource numbers.
namespace res::cmd {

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

}  // namespace res::cmd
