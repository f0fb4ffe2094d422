/*
 * Runs one capture from the port search to the list of IDs. OnStart connects on the calling thread
 * and, once the counts are in, hands the connection to DownloadThreads, whose events come back
 * through Handle stamped with the number of their download. OnDownloadFinished lists the IDs and
 * turns Start into Done, after which OnStart takes the selected ID instead of connecting. OnStop
 * ends the workers before it uses the link itself, then closes the port and clears what the
 * connection left behind. The text of the start button doubles as the record of which phase the
 * dialog is in.
 */
#include "device/capture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "device/capture_settings.h"
#include "platform/messages.h"
#include "platform/strings.h"
#include "recordings/model.h"

namespace device {
namespace {

// snprintf cuts a text that would not fit. The longest use here, the ID part with an 11-character
// int, takes 19 characters of the 32.
std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "ID %3d     total %10d Groups": the ID sits in characters 3 to 6.
std::string IdLine(int id, int count) {
  const platform::StringTable& strings = platform::AppStrings();
  return Format("ID %3d     ", id) + strings.Get(res::str::kTextTotal) + Format(" %10d ", count) +
         strings.Get(res::str::kTextGroups);
}

// Undoes IdLine: the first six characters are kept, then the last four of those, and the spaces
// go. "ID  12     total ..." becomes "ID  12", then "  12", then "12", and gives 12. The result is
// 0 when no digit leads, so a change to the layout of IdLine must be made here too.
int IdOfLine(std::string line) {
  line.resize(std::min<std::size_t>(line.size(), 6));
  line = line.substr(line.size() >= 4 ? line.size() - 4 : 0);
  line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
  int id = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') break;
    id = id * 10 + (c - '0');
  }
  return id;
}

}  // namespace

CaptureSession::CaptureSession(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses,
                               CaptureView& view, DownloadSink& sink)
    : view_(view), sink_(sink), search_(com, bluetooth, pauses, *this) {}

CaptureSession::~CaptureSession() {
  // The workers end before the port goes: they may be using it.
  EndWorkers();
  if (search_.m_com.IsOpen()) search_.m_com.Close();
}

// Every change of buttons_ goes through here, so the view is handed the complete state after each
// one.
template <typename Change>
void CaptureSession::ChangeButtons(Change change) {
  change(buttons_);
  view_.ButtonsChanged(buttons_);
}

bool CaptureSession::OnInitDialog(const PortEnumerator& ports) {
  // Read before the connection starts, because the search tries this port ahead of the enumerated
  // ones.
  search_.m_strDefaultCom = ReadDefaultCom();
  search_.EnumeratePorts(ports);
  if (!search_.GetLink().ConnectsAtOnce(search_.m_btPorts)) return false;
  OnStart();
  return true;
}

void CaptureSession::OnStart() {
  if (buttons_.startText != res::str::kTextStart) {
    TakeSelectedId();
    return;
  }
  ChangeButtons([](CaptureButtons& b) { b.deleteData = b.setDateAndTime = b.start = false; });
  // The model is reset before connecting because the end of the download lists IDs from its per-ID
  // counts.
  recordings::ResetRecordingModel();
  view_.CloseData();
  search_.ConnectDevice();
  const auto enableIdle = [](CaptureButtons& b) {
    b.deleteData = b.setDateAndTime = b.start = true;
  };
  switch (search_.m_nConnectState) {
    // A rejected counts reply has already run OnStop, and its ClearConnection leaves this state
    // behind, so the connection is not stopped a second time here.
    case CONNECT_SYNC_ERROR:
      ChangeButtons(enableIdle);
      platform::MessageBoxId(res::str::kMsgSyncError);
      break;
    case CONNECT_NO_DEVICE:
      ChangeButtons(enableIdle);
      platform::MessageBoxId(res::str::kMsgNoDevice);
      break;
    case CONNECT_NO_DATA:
      ChangeButtons(enableIdle);
      platform::MessageBoxId(res::str::kMsgNoData);
      // The device did answer, so the connection is still up and has to be ended; without a device
      // there is nothing to stop.
      OnStop();
      break;
    case CONNECT_OK: {
      ChangeButtons([](CaptureButtons& b) { b.stop = true; });
      search_.GetPauses().Sleep(kStartDownloadPause);
      StartDownload();
      // Shown while the download runs; its events are handled meanwhile.
      const platform::StringTable& strings = platform::AppStrings();
      platform::MessageBoxText(strings.Get(res::str::kMsgConnectSucceeded) +
                               Format(" %d ", search_.m_nTotalCount) +
                               strings.Get(res::str::kTextFrames));
      // The download may have finished inside the message box, with OnStop clearing the counts and
      // closing the port, so nothing after the box relies on the connection.
      break;
    }
    default: break;
  }
}

void CaptureSession::TakeSelectedId() {
  const int line = view_.SelectedIdLine();
  if (line < 0 || line >= static_cast<int>(idLines_.size())) {
    platform::MessageBoxId(res::str::kMsgSelectId);
    return;
  }
  recordings::MakeIdCurrent(IdOfLine(idLines_[static_cast<std::size_t>(line)]));
  view_.EndWithTrend();
}

void CaptureSession::CountsAccepted(int framesToRead) { view_.SetProgressRange(framesToRead); }

void CaptureSession::StartDownload() {
  EndWorkers();
  // Set after EndWorkers, which resets it to 0. Numbers begin at 1 and grow, so if download 1 is
  // stopped and download 2 started, an event of download 1 still in the queue no longer matches.
  nLiveDownload_ = ++nDownloads_;
  download_ = std::make_unique<DownloadThreads>(search_, parser_, sink_, nLiveDownload_);
}

// Can be called repeatedly: without a download the reset does nothing.
void CaptureSession::EndWorkers() {
  download_.reset();
  nLiveDownload_ = 0;
}

void CaptureSession::Handle(const DownloadEvent& event) {
  // The test for 0 is needed because nLiveDownload_ is 0 while no download counts, and an event
  // numbered 0 would otherwise match.
  if (event.download == 0 || event.download != nLiveDownload_) return;
  switch (event.kind) {
    case DownloadEvent::Kind::Progress: view_.SetProgress(event.value); break;
    case DownloadEvent::Kind::Message: platform::MessageBoxId(event.value); break;
    case DownloadEvent::Kind::Done: OnDownloadFinished(event.value); break;
  }
}

void CaptureSession::OnDownloadFinished(int endMessageId) {
  // The receiver's end code is confirmed before the IDs are listed.
  if (endMessageId != 0) platform::MessageBoxId(endMessageId);
  bool listed = false;
  // IDs count from 1, their slots from 0.
  for (int id = 1; id <= recordings::kIdSlots; ++id) {
    const int count = recordings::g_idSampleCount[id - 1];
    if (count <= 0) continue;
    idLines_.push_back(IdLine(id, count));
    view_.AddIdLine(idLines_.back());
    listed = true;
  }
  if (listed) {
    view_.SetDataFlags(kDataListedFlags);
    ChangeButtons([](CaptureButtons& b) { b.deleteData = true; });
  }
  ChangeButtons([](CaptureButtons& b) { b.startText = res::str::kTextDone; });
  // Destroys the workers whose Done event is being handled; this works because Handle runs on the
  // user-interface thread, not on a worker.
  OnStop();
  ChangeButtons([](CaptureButtons& b) {
    b.stop = false;
    b.setDateAndTime = b.start = true;
  });
}

// The workers must have ended before this runs, as in both callers: the parser cleared here is the
// one the download threads were given.
void CaptureSession::ClearConnection() {
  std::memset(recordings::g_samples, 0, sizeof recordings::g_samples);
  search_.m_nFramesToRead = search_.m_nThirdCount = search_.m_nSecondCount = search_.m_nTotalCount =
      0;
  search_.m_nConnectState = CONNECT_SYNC_ERROR;
  parser_.Clear();
}

// The order matters: the workers end first so that they no longer use the port, the stop command
// goes out twice while the port is still open, and the input is drained before the port closes.
void CaptureSession::OnStop() {
  EndWorkers();
  Pauses& pauses = search_.GetPauses();
  Link& link = search_.GetLink();
  pauses.Sleep(kStopFirstPause);
  const Packet stop = MakePacket(CMD_STOP, 0, 0);
  link.Send(stop);
  pauses.Sleep(kStopRepeatPause);
  link.Send(stop);
  pauses.Sleep(kStopDrainPause);
  search_.DrainInput();
  ChangeButtons([](CaptureButtons& b) {
    b.stop = false;
    b.start = b.deleteData = b.setDateAndTime = true;
  });
  if (search_.m_com.IsOpen()) search_.m_com.Close();
  ClearConnection();
  view_.SetProgress(0);
}

void CaptureSession::OnCancelButton() {
  // A disabled button still reading "Start" means a connection is under way, so the device is told
  // to stop; in other cases closing an open port is enough.
  if (buttons_.startText == res::str::kTextStart && !buttons_.start) {
    OnStop();
  } else if (search_.m_com.IsOpen()) {
    search_.m_com.Close();
  }
  SelectLinkMode(LinkMode::Serial);
  EndWorkers();
  ClearConnection();
  if (view_.NothingShown()) view_.SetDataFlags(kNothingShownFlags);
  view_.EndCancelled();
}

std::vector<std::string> CaptureSession::PortComboNames() const {
  std::vector<std::string> names;
  const auto add = [&](const std::vector<std::string>& list) {
    for (const std::string& entry : list) {
      std::string name = ExtractPortName(entry);
      if (!name.empty()) names.push_back(std::move(name));
    }
  };
  add(search_.GetLink().OfferedPorts(search_.m_cp210Ports, search_.m_btPorts,
                                     search_.m_otherPorts));
  // Plain text order, so "COM10" comes before "COM2".
  std::sort(names.begin(), names.end());
  return names;
}

void CaptureSession::OnPortSelChange(const std::string& port) { WritePortChoice(port); }

}  // namespace device
