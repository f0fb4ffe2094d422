// "New Data Capture": the window over device::CaptureSession. It forwards its
// buttons to the session and shows what the session reports; the download
// workers' events reach it as queued events, handled on this thread.
#pragma once

#include <memory>

#include <wx/dialog.h>

#include "device/bluetooth_library.h"
#include "device/capture.h"
#include "device/ccom_port.h"
#include "device/pauses.h"
#include "shell/frame_commands.h"

class CMyProgressCtrl;
class wxButton;
class wxChoice;
class wxListBox;
class wxThreadEvent;

class CDlgChooseType : public wxDialog, private device::CaptureView, private device::DownloadSink {
 public:
  // `frame` and `commands` are the main frame's: the dialog closes its data
  // when a connection starts and opens its trend on "Done".
  CDlgChooseType(app::FrameState& frame, app::FrameCommands& commands);
  // The workers end and the port closes before the window goes.
  ~CDlgChooseType() override;

  // Loads template 127 and folds the window; false when it cannot be loaded.
  // The search starts once the modal loop runs.
  bool Create(wxWindow* parent = nullptr);

  // The buttons' handlers; public so tests can press them.
  void OnStart();
  void OnStop();
  void OnCancelButton();
  void OnExtend();
  void OnDeleteData();
  void OnSetDateAndTime();

  device::CaptureSession& Session() { return *session_; }

  wxListBox* m_idList = nullptr;          // 1003
  CMyProgressCtrl* m_progress = nullptr;  // 1004
  wxChoice* m_portCombo = nullptr;        // 1037
  int m_nFullHeight = 0;                  // client height unfolded
  int m_bExtended = 0;

 private:
  // device::CaptureView
  void ButtonsChanged(const device::CaptureButtons& buttons) override;
  void SetProgressRange(int maximum) override;
  void SetProgress(int position) override;
  void AddIdLine(const std::string& line) override;
  int SelectedIdLine() override;
  void CloseData() override;
  bool NothingShown() override;
  void SetDataFlags(const device::DataFlags& flags) override;
  void EndWithTrend() override;
  void EndCancelled() override;
  // device::DownloadSink: runs on a worker thread and only queues.
  void Post(const device::DownloadEvent& event) override;

  void OnInitDialog();
  void OnDownloadEvent(wxThreadEvent& event);
  void OnPortSelChange();
  void Fold(bool folded);
  wxButton* Button(int id);

  app::FrameState& frame_;
  app::FrameCommands& commands_;
  device::CcomSerialPort m_com;
  device::BlueToothIoLibrary bluetooth_;
  device::RealPauses pauses_;
  std::unique_ptr<device::CaptureSession> session_;
  int foldBottom_ = 0;  // client height folded: the bottom of the fold line
};
