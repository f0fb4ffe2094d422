// The real file dialogs and the spreadsheet export's progress box.
#pragma once

#include <memory>

#include "shell/frame_file_commands.h"

class CMainFrame;
class CProgress;

namespace app {

// Drives CProgress for the spreadsheet export; the main frame knows the box
// as m_pProgress while it stands.
class ProgressBox : public recordings::SpreadsheetProgress {
 public:
  explicit ProgressBox(CMainFrame& frame) : frame_(frame) {}
  ~ProgressBox() override { Close(); }
  void Open() override;
  void SetRange32(int lower, int upper) override;
  void SetStep(int step) override;
  void SetPos(int position) override;
  void Show() override;
  void StepIt() override;
  void Close() override;

 private:
  CMainFrame& frame_;
  CProgress* box_ = nullptr;  // a top-level window: destroyed, not deleted
};

class WxFileDialogs : public FileDialogs {
 public:
  explicit WxFileDialogs(CMainFrame& frame) : frame_(frame), progress_(frame) {}
  std::optional<std::string> AskPath(const FileDialogRequest& request) override;
  recordings::SpreadsheetProgress& SpreadsheetProgressBox() override { return progress_; }

 private:
  CMainFrame& frame_;
  ProgressBox progress_;
};

}  // namespace app
