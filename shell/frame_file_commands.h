// The main frame's file commands: save, open a saved recording and export
// the event report. The file dialogs are reached through FileDialogs, so the
// commands run the same with the real dialogs and with a test's answers.
#pragma once

#include <optional>
#include <string>

#include "recordings/spreadsheet/spreadsheet_progress.h"
#include "shell/frame_state.h"

namespace app {

struct FileDialogRequest {
  bool save = true;
  std::string defaultExtension;  // added to a name typed without one
  std::string proposedName;      // UTF-8
  std::string filter;            // wx filter text
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path in UTF-8 with the default extension added, or nullopt
  // when the user cancelled.
  virtual std::optional<std::string> AskPath(const FileDialogRequest& request) = 0;
  // The progress box of the spreadsheet export.
  virtual recordings::SpreadsheetProgress& SpreadsheetProgressBox() = 0;
};

// The filters of the dialogs. The save dialog offers the three writers; its
// patterns carry the "*" that lets a file dialog list the existing files.
inline constexpr const char* kSaveFilter = "(*.dat)|*.dat|(*.txt)|*.txt|(*.xls)|*.xls";
inline constexpr const char* kOpenFilter = "Data file(*.dat)|*.dat";
inline constexpr const char* kReportFilter = "Data file(*.txt)|*.txt";

class FrameFileCommands {
 public:
  FrameFileCommands(FrameState& state, FileDialogs& dialogs) : state_(state), dialogs_(dialogs) {}

  void OnSaveData();
  void OnOpenSavedData();
  void OnExportEventReport();

 private:
  FrameState& state_;
  FileDialogs& dialogs_;
};

}  // namespace app
