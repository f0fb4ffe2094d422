// The dialogs the main frame's commands show, as the real windows.
#pragma once

#include "shell/frame_commands.h"

class CQV410App;

namespace app {

class WxFrameDialogs : public FrameDialogs {
 public:
  explicit WxFrameDialogs(CQV410App& app) : app_(app) {}
  int AnalysisSetup() override;
  int UnitSetup() override;
  int ModifyTitle(std::string& title) override;
  int OtherIdSelect(FrameState& frame) override;
  void CaptureDialog() override;
  void NewDataCapture() override;
  int BluetoothPairing() override;

 private:
  CQV410App& app_;
};

}  // namespace app
