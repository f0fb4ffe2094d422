// A whole capture without a window: the simulator's oximeter behind both links,
// a view that keeps what it was told, the workers' events in a queue that the
// test thread hands to the session, messages recorded, settings in a
// temporary working folder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "device/capture.h"
#include "device/download_events.h"
#include "platform/messages.h"
#include "recordings/model.h"
#include "tests/device/sim_link.h"
#include "tests/support/temp_dir.h"

namespace testdevice {

class NotedPauses final : public device::Pauses {
 public:
  void Sleep(std::chrono::milliseconds d) override { noted.push_back(d); }
  std::vector<std::chrono::milliseconds> noted;
};

class FakeView final : public device::CaptureView {
 public:
  void ButtonsChanged(const device::CaptureButtons& b) override { buttons = b; }
  void SetProgressRange(int maximum) override { range = maximum; }
  void SetProgress(int position) override { progress.push_back(position); }
  void AddIdLine(const std::string& line) override { lines.push_back(line); }
  int SelectedIdLine() override { return selected; }
  void CloseData() override { ++dataClosed; }
  bool NothingShown() override { return nothingShown; }
  void SetDataFlags(const device::DataFlags& f) override { flags.push_back(f); }
  void EndWithTrend() override { ++endedWithTrend; }
  void EndCancelled() override { ++endedCancelled; }

  device::CaptureButtons buttons;
  int range = -1;
  std::vector<int> progress;
  std::vector<std::string> lines;
  int selected = -1;
  bool nothingShown = true;
  std::vector<device::DataFlags> flags;
  int dataClosed = 0, endedWithTrend = 0, endedCancelled = 0;
};

class FedPorts final : public device::PortEnumerator {
 public:
  std::vector<std::string> FriendlyNames() const override { return names; }
  std::vector<std::string> names;
};

class CaptureRig : public ::testing::Test {
 protected:
  CaptureRig() : cwd_(dir_.path()), messages_(shown_) {
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
    recordings::g_deviceModel = 0;
    device::g_deviceBaud = 0;
  }
  ~CaptureRig() override {
    session.reset();
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }

  // Creates the session, as the dialog does when it opens.
  device::CaptureSession& Session() {
    if (!session) session = std::make_unique<device::CaptureSession>(dev, dev, pauses, view, queue);
    return *session;
  }

  void WriteSettings(const std::string& text) {
    std::ofstream(dir_.File("Pulvane-KR-KRZ.ini")) << text;
  }
  std::string Settings() const {
    std::ifstream in(dir_.File("Pulvane-KR-KRZ.ini"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Hands queued events to the session until one ends the download; false
  // when none came for a long while.
  bool RunUntilDone() {
    while (auto event = queue.WaitNext(std::chrono::seconds(20))) {
      session->Handle(*event);
      if (event->kind == device::DownloadEvent::Kind::Done) return true;
    }
    return false;
  }
  // Hands events on until `frames` frames have been reported.
  bool RunUntilProgress(int frames) {
    while (auto event = queue.WaitNext(std::chrono::seconds(20))) {
      session->Handle(*event);
      if (event->kind == device::DownloadEvent::Kind::Progress && event->value >= frames)
        return true;
    }
    return false;
  }

  std::vector<int> ShownIds() const { return shown_.StringIds(); }
  const platform::RecordingMessageSink& Shown() const { return shown_; }

  // A device on "COM3" listed as a CP210 bridge.
  void DeviceOnCp210(int model) {
    dev.device.model = model;
    dev.presentPorts = {"COM3"};
    dev.devicePort = "COM3";
    ports.names = {"CP210x USB to UART Bridge (COM3)"};
  }

  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_;
  platform::RecordingMessageSink shown_;
  platform::ScopedMessageSink messages_;

 public:
  SimLink dev;
  NotedPauses pauses;
  FakeView view;
  FedPorts ports;
  device::DownloadEventQueue queue;
  std::unique_ptr<device::CaptureSession> session;
};

// Samples of one ID, a second apart, in recording order.
inline oxisim::Samples Night(int id, int count, int firstSpo2 = 90) {
  oxisim::Samples out;
  for (int i = 0; i < count; ++i) {
    oxisim::Sample s;
    s.id = static_cast<std::uint8_t>(id);
    s.year = 2024;
    s.month = 12;
    s.day = 19;
    s.hour = 22;
    s.minute = static_cast<std::uint8_t>((i / 60) % 60);
    s.second = static_cast<std::uint8_t>(i % 60);
    s.spo2 = static_cast<std::uint8_t>(firstSpo2 + i % 10);
    s.pulse = static_cast<std::uint8_t>(60 + i % 50);
    s.value = static_cast<std::uint16_t>(i % 512);
    out.push_back(s);
  }
  return out;
}

}  // namespace testdevice
