// The main frame's own commands: closing the data, switching views, the
// settings and title commands, another ID, device arrival and the Bluetooth
// entry to the capture dialog. Dialogs are reached through FrameDialogs, so
// the rules run the same with real dialogs and with a test's answers.
#pragma once

#include <optional>
#include <string>

#include "shell/frame_state.h"

namespace app {

// DBT_DEVICEARRIVAL: the only device-change event that counts.
inline constexpr unsigned kDeviceArrival = 0x8000;

class FrameDialogs {
 public:
  virtual ~FrameDialogs() = default;
  // Each returns the dialog's result (IDOK or IDCANCEL).
  virtual int AnalysisSetup() = 0;
  virtual int UnitSetup() = 0;
  virtual int ModifyTitle(std::string& title) = 0;
  // Makes another downloaded ID current on `frame`'s views.
  virtual int OtherIdSelect(FrameState& frame) = 0;
  // The capture dialog, modal, with no parent.
  virtual void CaptureDialog() = 0;
  // The application's new-data-capture command (it keeps the re-entry guard).
  virtual void NewDataCapture() = 0;
  // The Bluetooth library's pairing dialog; 1 means connected.
  virtual int BluetoothPairing() = 0;
};

class FrameCommands {
 public:
  FrameCommands(FrameState& state, FrameDialogs& dialogs) : state_(state), dialogs_(dialogs) {}

  void OnCloseData();
  // Shows the trend, the table or the report (ViewMode::None shows nothing
  // new and is not asked for).
  void ShowView(views::ViewMode mode);
  void OnShowTrend() { ShowView(views::ViewMode::Trend); }
  void OnShowTable() { ShowView(views::ViewMode::Table); }
  void OnShowAnalysis() { ShowView(views::ViewMode::Report); }
  void OnAnalysisSetup();
  void OnUnitSetup();
  void OnReportTitle();
  void OnOpenOtherId() { dialogs_.OtherIdSelect(state_); }
  bool OnDeviceChange(unsigned event);
  void OnFindBluetoothRadio();

 private:
  FrameState& state_;
  FrameDialogs& dialogs_;
  std::optional<int> lastUnit_;  // the unit seen last, read the first time the command runs
};

}  // namespace app
