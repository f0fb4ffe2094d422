/*
 * Runs the frame's commands against the shared FrameState, asking the user through FrameDialogs.
 * Views are switched by closing the open documents, opening a new one from a template and setting
 * the mode, in an order that depends on the view.
 */
#include "shell/frame_commands.h"

#include "device/link.h"
#include "platform/messages.h"
#include "recordings/analysis.h"
#include "recordings/model.h"
#include "recordings/settings.h"
#include "res/ids.h"

namespace app {

void FrameCommands::OnCloseData() {
  state_.CloseAllDocuments();
  state_.m_bNoOtherId = 1;
  state_.m_bNoData = 1;
  state_.m_nViewMode = views::ViewMode::None;
  state_.PostPageInfo(0, 0);
}

void FrameCommands::ShowView(views::ViewMode mode) {
  using views::ViewMode;
  // The results are refreshed before the report's view is created.
  if (mode == ViewMode::Report) recordings::AnalyseRecording(state_.analysis_);
  state_.CloseAllDocuments();
  recordings::g_curPage = 0;
  // The table and the report read the mode while their view is created; the
  // trend's mode is set once its window stands.
  if (mode != ViewMode::Trend) state_.m_nViewMode = mode;
  // The report shares the last template with the table, so only the mode tells the two apart.
  state_.OpenFromTemplate(mode != ViewMode::Trend);
  if (mode == ViewMode::Trend) state_.m_nViewMode = mode;
  state_.ShowMaximized();
  recordings::g_curPage = 0;
  state_.PostPageInfo(0, 0);
}

void FrameCommands::OnAnalysisSetup() {
  if (dialogs_.AnalysisSetup() == platform::IDOK && state_.m_nViewMode == views::ViewMode::Report)
    OnShowAnalysis();
}

void FrameCommands::OnUnitSetup() {
  // Read before the dialog opens, or the first change made there would go unnoticed.
  if (!lastUnit_) lastUnit_ = recordings::settings::Read(recordings::settings::kUnitSetup);
  dialogs_.UnitSetup();
  // The stored setting decides, not the dialog's result, so confirming the same unit repaints
  // nothing.
  const int unit = recordings::settings::Read(recordings::settings::kUnitSetup);
  if (unit != *lastUnit_) {
    state_.RepaintLastView();
    lastUnit_ = unit;
  }
}

void FrameCommands::OnReportTitle() {
  // The dialog edits a copy, so a cancel leaves the global title as it was.
  std::string title = recordings::g_reportTitle;
  if (dialogs_.ModifyTitle(title) == platform::IDOK) recordings::g_reportTitle = title;
  state_.RepaintLastView();
}

bool FrameCommands::OnDeviceChange(unsigned event) {
  if (event == kDeviceArrival && device::SelectedLinkMode() == device::LinkMode::Serial)
    dialogs_.NewDataCapture();
  return false;
}

void FrameCommands::OnFindBluetoothRadio() {
  device::SelectLinkMode(device::LinkMode::Bluetooth);
  if (dialogs_.BluetoothPairing() != 1) return;
  platform::MessageBoxId(res::str::kConnectSucceed);
  dialogs_.CaptureDialog();
}

}  // namespace app
