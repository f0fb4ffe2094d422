// The "New Data Capture" dialog without its window: one connection with the
// oximeter from the search to the end of the download, the list of IDs that
// came, and "Done", which makes the chosen ID the current recording. The
// window owns a CaptureSession, forwards its buttons and the queued download
// events to it, and shows what the CaptureView calls ask for. Messages go
// through platform::MessageBoxId.
//
// OnStop is the one end of every connection to the device: the counts
// exchange calls it for a rejected reply, and the set-time and delete
// commands call it when they finish.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/device_search.h"
#include "device/download.h"
#include "device/frame_parser.h"
#include "res/ids.h"

namespace device {

// Control numbers of the dialog's buttons.
enum CaptureControl : int {
  kStartButton = 1002,  // "Start", later "Done"
  kStopButton = 1005,
  kDeleteDataButton = 32804,
  kSetDateAndTimeButton = 1043,
};

// The main frame's m_bNoData and m_bNoOtherId as the capture sets them: both
// cleared once IDs were listed; both set by a Cancel while nothing is shown.
struct DataFlags {
  int noData = 1;
  int noOtherId = 1;
  bool operator==(const DataFlags&) const = default;
};
inline constexpr DataFlags kDataListedFlags{0, 0};
inline constexpr DataFlags kNothingShownFlags{1, 1};

struct CaptureButtons {
  bool start = true;
  bool stop = false;
  bool deleteData = true;
  bool setDateAndTime = true;
  int startText = res::str::kTextStart;  // or res::str::kTextDone
  bool operator==(const CaptureButtons&) const = default;
};

// What the window shows; every call comes on the user-interface thread.
class CaptureView {
 public:
  virtual ~CaptureView() = default;
  virtual void ButtonsChanged(const CaptureButtons& buttons) = 0;
  virtual void SetProgressRange(int maximum) = 0;
  virtual void SetProgress(int position) = 0;
  virtual void AddIdLine(const std::string& line) = 0;
  // Index of the selected line of the ID list, -1 when none is selected.
  virtual int SelectedIdLine() = 0;
  // The main frame's OnCloseData: all documents close, no data, display mode 0.
  virtual void CloseData() = 0;
  // Whether the main frame shows no view (its display mode m_nViewMode is none).
  virtual bool NothingShown() = 0;
  // The main frame's no-data and no-other-ID flags take these values.
  virtual void SetDataFlags(const DataFlags& flags) = 0;
  // "Done": close all documents, open the trend (display mode 1), end with IDOK.
  virtual void EndWithTrend() = 0;
  // Cancel: the dialog ends with IDCANCEL.
  virtual void EndCancelled() = 0;
};

// One capture dialog's connection: the search (with its exchanges and the
// link chosen when the dialog opened), the frame parser the download feeds,
// and the download while it runs.
class CaptureSession final : private ConnectionOwner {
 public:
  // Everything given in must outlive the session.
  CaptureSession(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses, CaptureView& view,
                 DownloadSink& sink);
  // Ends the workers, then closes the port.
  ~CaptureSession();
  CaptureSession(const CaptureSession&) = delete;
  CaptureSession& operator=(const CaptureSession&) = delete;

  // Reads DefaultCOM and the present ports, then starts at once, except in
  // Bluetooth mode without a Bluetooth port: false, waiting for Start.
  bool OnInitDialog(const PortEnumerator& ports);
  // Button 1002: "Start" connects and downloads; "Done" takes the selected ID.
  void OnStart();
  // Button 1005, and the end of every connection.
  void OnStop() override;
  // Cancel, Esc and the close box.
  void OnCancelButton();
  // An event that the sink queued, on the user-interface thread. Events of a
  // download that has since been stopped are dropped.
  void Handle(const DownloadEvent& event);
  // The manual port choice: the port names the combo offers, and the choice.
  std::vector<std::string> PortComboNames() const;
  void OnPortSelChange(const std::string& port);

  const std::vector<std::string>& IdLines() const { return idLines_; }
  bool Downloading() const { return download_ != nullptr; }

  // The search, its exchanges and its ports: the device commands run on it.
  DeviceSearch& Search() { return search_; }
  FrameParser& Parser() { return parser_; }

 private:
  void CountsAccepted(int framesToRead) override;
  void StartDownload();
  void OnDownloadFinished(int endMessageId);
  void TakeSelectedId();
  void EndWorkers();
  void ClearConnection();
  template <typename Change>
  void ChangeButtons(Change change);

  CaptureView& view_;
  DownloadSink& sink_;
  DeviceSearch search_;
  FrameParser parser_;
  CaptureButtons buttons_;
  std::vector<std::string> idLines_;  // m_idList: filled once, never emptied
  std::unique_ptr<DownloadThreads> download_;
  int nDownloads_ = 0;     // downloads started by this dialog
  int nLiveDownload_ = 0;  // the one whose events count, 0 when none
};

}  // namespace device
