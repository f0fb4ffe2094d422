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
    : m_view(view), m_sink(sink), m_search(com, bluetooth, pauses, *this) {}

CaptureSession::~CaptureSession() {
  // The workers end before the port goes: they may be using it.
  EndWorkers();
  if (m_search.m_com.IsOpen()) m_search.m_com.Close();
}

template <typename Change>
void CaptureSession::ChangeButtons(Change change) {
  change(m_buttons);
  m_view.ButtonsChanged(m_buttons);
}

bool CaptureSession::OnInitDialog(const PortEnumerator& ports) {
  m_search.m_strDefaultCom = ReadDefaultCom();
  m_search.EnumeratePorts(ports);
  if (!m_search.GetLink().ConnectsAtOnce(m_search.m_btPorts)) return false;
  OnStart();
  return true;
}

void CaptureSession::OnStart() {
  if (m_buttons.startText != res::str::kTextStart) {
    TakeSelectedId();
    return;
  }
  ChangeButtons([](CaptureButtons& b) { b.deleteData = b.setDateAndTime = b.start = false; });
  recordings::ResetRecordingModel();
  m_view.CloseData();
  m_search.ConnectDevice();
  const auto enableIdle = [](CaptureButtons& b) { b.deleteData = b.setDateAndTime = b.start = true; };
  switch (m_search.m_nConnectState) {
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
      OnStop();
      break;
    case CONNECT_OK: {
      ChangeButtons([](CaptureButtons& b) { b.stop = true; });
      m_search.GetPauses().Sleep(kStartDownloadPause);
      StartDownload();
      // Shown while the download runs; its events are handled meanwhile.
      const platform::StringTable& strings = platform::AppStrings();
      platform::MessageBoxText(strings.Get(res::str::kMsgConnectSucceeded) + Format(" %d ", m_search.m_nTotalCount) +
                               strings.Get(res::str::kTextFrames));
      break;
    }
    default:
      break;
  }
}

void CaptureSession::TakeSelectedId() {
  const int line = m_view.SelectedIdLine();
  if (line < 0 || line >= static_cast<int>(m_idLines.size())) {
    platform::MessageBoxId(res::str::kMsgSelectId);
    return;
  }
  recordings::MakeIdCurrent(IdOfLine(m_idLines[static_cast<std::size_t>(line)]));
  m_view.EndWithTrend();
}

void CaptureSession::CountsAccepted(int framesToRead) { m_view.SetProgressRange(framesToRead); }

void CaptureSession::StartDownload() {
  EndWorkers();
  m_nLiveDownload = ++m_nDownloads;
  m_download = std::make_unique<DownloadThreads>(m_search, m_parser, m_sink, m_nLiveDownload);
}

void CaptureSession::EndWorkers() {
  m_download.reset();
  m_nLiveDownload = 0;
}

void CaptureSession::Handle(const DownloadEvent& event) {
  if (event.download == 0 || event.download != m_nLiveDownload) return;
  switch (event.kind) {
    case DownloadEvent::Kind::Progress:
      m_view.SetProgress(event.value);
      break;
    case DownloadEvent::Kind::Message:
      platform::MessageBoxId(event.value);
      break;
    case DownloadEvent::Kind::Done:
      OnDownloadFinished(event.value);
      break;
  }
}

void CaptureSession::OnDownloadFinished(int endMessageId) {
  // The receiver's end code is confirmed before the IDs are listed.
  if (endMessageId != 0) platform::MessageBoxId(endMessageId);
  bool listed = false;
  for (int id = 1; id <= recordings::kIdSlots; ++id) {
    const int count = recordings::g_idSampleCount[id - 1];
    if (count <= 0) continue;
    m_idLines.push_back(IdLine(id, count));
    m_view.AddIdLine(m_idLines.back());
    listed = true;
  }
  if (listed) {
    m_view.SetDataFlags(kDataListedFlags);
    ChangeButtons([](CaptureButtons& b) { b.deleteData = true; });
  }
  ChangeButtons([](CaptureButtons& b) { b.startText = res::str::kTextDone; });
  OnStop();
  ChangeButtons([](CaptureButtons& b) {
    b.stop = false;
    b.setDateAndTime = b.start = true;
  });
}

void CaptureSession::ClearConnection() {
  std::memset(recordings::g_samples, 0, sizeof recordings::g_samples);
  m_search.m_nFramesToRead = m_search.m_nThirdCount = m_search.m_nSecondCount = m_search.m_nTotalCount = 0;
  m_search.m_nConnectState = CONNECT_SYNC_ERROR;
  m_parser.Clear();
}

void CaptureSession::OnStop() {
  EndWorkers();
  Pauses& pauses = m_search.GetPauses();
  Link& link = m_search.GetLink();
  pauses.Sleep(kStopFirstPause);
  const Packet stop = MakePacket(CMD_STOP, 0, 0);
  link.Send(stop);
  pauses.Sleep(kStopRepeatPause);
  link.Send(stop);
  pauses.Sleep(kStopDrainPause);
  m_search.DrainInput();
  ChangeButtons([](CaptureButtons& b) {
    b.stop = false;
    b.start = b.deleteData = b.setDateAndTime = true;
  });
  if (m_search.m_com.IsOpen()) m_search.m_com.Close();
  ClearConnection();
  m_view.SetProgress(0);
}

void CaptureSession::OnCancelButton() {
  if (m_buttons.startText == res::str::kTextStart && !m_buttons.start) {
    OnStop();
  } else if (m_search.m_com.IsOpen()) {
    m_search.m_com.Close();
  }
  SelectLinkMode(LinkMode::Serial);
  EndWorkers();
  ClearConnection();
  if (m_view.NothingShown()) m_view.SetDataFlags(kNothingShownFlags);
  m_view.EndCancelled();
}

std::vector<std::string> CaptureSession::PortComboNames() const {
  std::vector<std::string> names;
  const auto add = [&](const std::vector<std::string>& list) {
    for (const std::string& entry : list) {
      std::string name = ExtractPortName(entry);
      if (!name.empty()) names.push_back(std::move(name));
    }
  };
  add(m_search.GetLink().OfferedPorts(m_search.m_cp210Ports, m_search.m_btPorts, m_search.m_otherPorts));
  std::sort(names.begin(), names.end());
  return names;
}

void CaptureSession::OnPortSelChange(const std::string& port) { WritePortChoice(port); }

}  // namespace device
