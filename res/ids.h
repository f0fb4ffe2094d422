// Every resource number the main program's code uses, named once: its
// commands, strings, dialogs, the controls on them, its menu and bitmaps. The
// resources themselves (strings.cpp, pulvane.xrc and a resource bundle) carry
// the same numbers.
#pragma once

// The commands, by their resource numbers; the command table
// (shell/commands.h) gives each its handler, menu rule, tool bar slot and keys.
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
// The framework's own commands that the accelerator table carries.
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

}  // namespace res::cmd

// Texts of the string table.
namespace res::str {

inline constexpr int kHeightRangeImperial = 115;  // "scope : 0 - 157,Please ReInput"
inline constexpr int kProgramTitle = 128;         // the main frame's caption
inline constexpr int kCreateServerFailed = 154;   // "Create Excel service failed !"
inline constexpr int kCannotOpenFile = 156;       // "can't open the file"
inline constexpr int kDeletePatientQuestion = 157;
inline constexpr int kDeleteIdInvalid = 158;    // "Patient ID invalidate", Delete Info
inline constexpr int kNameTooLong = 161;        // "... 30 or less characters ..."
inline constexpr int kWeightRangeMetric = 162;  // "scope : 0 - 1000,Please ReInput"
inline constexpr int kAgeRange = 163;           // "scope : 0 - 200,Please ReInput"
inline constexpr int kSelectPatientId = 164;
inline constexpr int kTitleTooLong = 165;  // "... 60 or less characters ..."
inline constexpr int kCannotOpenPatientFile = 166;
inline constexpr int kAlreadyRunning = 167;  // "You have Run one"
inline constexpr int kConnectSucceed = 168;
inline constexpr int kPatientIdInvalid = 169;  // "Patient ID invalidate"
inline constexpr int kCannotCreateFile = 170;
inline constexpr int kFemale = 185;
inline constexpr int kMale = 186;
inline constexpr int kHeightRangeMetric = 210;    // "scope : 0 - 400,Please ReInput"
inline constexpr int kWeightRangeImperial = 219;  // "scope : 0 - 2203,Please ReInput"
inline constexpr int kAppName = 57344;            // message box captions, the program's name
// What the device link, the download, the capture dialog and the device
// commands show or put on their controls.
inline constexpr int kMsgSetTimeSucceeded = 116;  // "Set Date and Time Succeed !"
inline constexpr int kMsgNoDevice = 119;   // "Can't find right COM or the device is power off !"
inline constexpr int kMsgSelectId = 121;   // "Please select patient ID"
inline constexpr int kMsgSyncError = 122;  // "Synchronization error!"
inline constexpr int kMsgConnectSucceeded = 123;  // "Connect succeed! Total"
inline constexpr int kMsgNotConnected = 124;      // "No Connected, please connect device!"
inline constexpr int kMsgNewMemoryError = 125;    // "new memory err!"
inline constexpr int kTextDone = 126;             // "Done"
inline constexpr int kTextStart = 130;            // "Start"
inline constexpr int kMsgWriteFailed = 133;       // "write com command failed!"
inline constexpr int kMsgReadTimeout = 135;       // "Read data timeout,please retry"
inline constexpr int kMsgReadOverflow = 138;      // "read data out of buffer!"
inline constexpr int kTextFrames = 140;           // "Frames!"
inline constexpr int kMsgNoData = 144;            // "no data!"
inline constexpr int kTextTotal = 146;            // "total"
inline constexpr int kTextGroups = 147;           // "Groups"
inline constexpr int kMsgSetTimeError = 217;      // "Set Date and Time Error !"
inline constexpr int kMsgDataCleared = 220;       // "Device data cleared !"
inline constexpr int kMsgDeleteError = 221;       // "Delete Data Error !"
inline constexpr int kPageLabel = 59140;          // "Page:          "
inline constexpr int kSaturationRange = 59141;    // "... between 40 and 100 !"
inline constexpr int kPulseRateRange = 59142;     // "... between 15 and 300 !"
inline constexpr int kEventRange = 59143;         // "... between 1 and 20 !"
inline constexpr int kSaturationOrder = 59147;    // SpO2 high must exceed low
inline constexpr int kPulseRateOrder = 59148;     // PR high must exceed low
// The date-and-time dialog's field checks.
inline constexpr int kIllegalValue = 117;  // "Please input a legal value !"
inline constexpr int kInputANumber = 214;  // "Please input a Num !"
// The capture dialog's button that folds it, by what it shows.
inline constexpr int kTextStandard = 171;  // "<<Standard"
inline constexpr int kTextExtend = 172;    // "Extend >>"
// What the views draw: the patient header of all three pages ...
inline constexpr int kUserData = 176;     // "User Data"
inline constexpr int kNameLabel = 177;    // "Name :"
inline constexpr int kGenderLabel = 178;  // "Gender : "
inline constexpr int kAgeLabel = 179;     // "Age : "
inline constexpr int kHeightLabel = 180;  // "Height : "
inline constexpr int kWeightLabel = 181;  // "Weight : "
inline constexpr int kStartDate = 187;    // "Start Date:"
inline constexpr int kStartTime = 188;    // "Start Time : "
inline constexpr int kEndDate = 189;      // "End Date:"
inline constexpr int kEndTime = 190;      // "End Time : "
// ... the trend's panels ...
inline constexpr int kSpO2TrendTitle = 152;   // "SpO2       (20% per division)"
inline constexpr int kPulseTrendTitle = 143;  // "Pulse Rate (50 BPM per division)"
inline constexpr int kRecordDate = 150;       // "RecordDate : "
inline constexpr int kRecordTime = 151;       // "RecordTime : "
// ... the sample table's column headings ...
inline constexpr int kColumnItem = 153;  // "Item"
inline constexpr int kColumnDate = 174;  // "Date"
inline constexpr int kColumnTime = 175;  // "Time"
// ... the analysis report's event table, definitions and summary ...
inline constexpr int kEventData = 192;         // "Event Data"
inline constexpr int kTotalEvents = 193;       // "Total Events."
inline constexpr int kTimeInEvents = 194;      // "Time In Events.(Sec)"
inline constexpr int kAvgEventDuration = 195;  // "Avg.Event Dur.(Sec)"
inline constexpr int kEventIndex = 196;        // "Index.(1/hr)"
inline constexpr int kAvgEventMax = 197;       // "Avg.Event Max."
inline constexpr int kAvgEventMin = 198;       // "Avg.Event Min."
inline constexpr int kMaxEventOffset = 199;    // "Max.Event offset."
inline constexpr int kMaxEventTime = 200;      // "Max Time.Event.(Sec)"
inline constexpr int kMaxValue = 201;          // "Max Dur.", the recording's highest value
inline constexpr int kMinValue = 202;          // "Min Dur.", its lowest
inline constexpr int kAvgValue = 203;          // "Avg Dur.", its average
inline constexpr int kTimes = 205;             // "times"
inline constexpr int kDesaturationDefinition =
    206;                                           // "Desaturation Event:drop in SpO2 by at least"
inline constexpr int kDesaturationDuration = 207;  // "% for a minimum duration of 10 seconds."
inline constexpr int kPulseEventDefinition = 208;  // "Pulse Event Change in rate by at least"
inline constexpr int kPulseEventDuration = 209;    // "bpm for a minimum duration of 8 seconds."
inline constexpr int kGraphicSummary = 118;        // "Graphic Summary"
inline constexpr int kSpO2SummaryTitle = 222;      // "SpO2       (10% per division)"
inline constexpr int kPulseSummaryTitle = 223;     // "Pulse Rate (20 BPM per division)"
inline constexpr int kEventStrip = 213;            // "Event", under each summary's event strip
// ... and the roll step refused in either view.
inline constexpr int kRollStepRange = 59144;  // "Please input a num which is between 1 and"

}  // namespace res::str

// Dialogs.
namespace res::dlg {

inline constexpr int kAbout = 100;
inline constexpr int kChooseType = 127;
inline constexpr int kPatientInfo = 132;
inline constexpr int kOtherIdSelect = 134;
inline constexpr int kModifyTitle = 139;
inline constexpr int kSplash = 141;
inline constexpr int kAnalysisSetup = 149;
inline constexpr int kUnitSetup = 151;
inline constexpr int kProgress = 216;
inline constexpr int kSetRollStep = 224;
// The device commands.
inline constexpr int kDeleteData = 211;
inline constexpr int kDateAndTime = 212;
inline constexpr int kDeletingData = 218;  // "Deleting Data ...", shown during the wait

}  // namespace res::dlg

// Controls, by the dialog that holds them.
namespace res::ctl {

// The patient information dialog.
inline constexpr int kPatientId = 1005;
inline constexpr int kPatientName = 1006;
inline constexpr int kPatientGender = 1007;
inline constexpr int kPatientAge = 1008;
inline constexpr int kPatientHeight = 1012;
inline constexpr int kPatientWeight = 1013;
inline constexpr int kHeightUnit = 1041;
inline constexpr int kWeightUnit = 1042;
// The other-ID selection.
inline constexpr int kOtherIdList = 1013;
// The report title dialog.
inline constexpr int kTitleEdit = 1016;
// The analysis setup: one field and one spin button per limit, in the order
// SpO2 high, SpO2 low, PR high, PR low, desaturation event, pulse event.
inline constexpr int kAnalysisEdits[] = {1016, 1017, 1018, 1019, 1020, 1021};
inline constexpr int kAnalysisSpins[] = {1023, 1024, 1025, 1026, 1027, 1028};
// The unit setup: inch and pound, centimetre and kilogram.
inline constexpr int kUnitImperial = 1039;
inline constexpr int kUnitMetric = 1040;
// The progress box.
inline constexpr int kProgressBar = 1053;
// The capture dialog (its buttons 1002, 1005, 32804 and 1043 are named in
// device/capture.h, with the logic that enables them).
inline constexpr int kCaptureIdList = 1003;
inline constexpr int kCaptureProgress = 1004;
inline constexpr int kCaptureExtend = 4;
inline constexpr int kCaptureFoldLine = 1035;
inline constexpr int kCapturePortCombo = 1037;
// The roll step dialog.
inline constexpr int kRollStepEdit = 1016;
inline constexpr int kRollStepSpin = 1057;
// The delete dialog.
inline constexpr int kDeleteIdCombo = 1044;
inline constexpr int kDeleteTypeCombo = 1045;
// The date-and-time dialog.
inline constexpr int kHourEdit = 1048;
inline constexpr int kMinuteEdit = 1049;
inline constexpr int kSecondEdit = 1050;
inline constexpr int kDatePicker = 1051;

}  // namespace res::ctl

// The main frame's menu.
namespace res::menu {

inline constexpr int kMain = 128;

}  // namespace res::menu

// Bitmaps.
namespace res::bmp {

inline constexpr int kToolBar = 128;
inline constexpr int kBackground = 131;
inline constexpr int kSplash = 142;
inline constexpr int kAboutPicture = 215;

}  // namespace res::bmp
