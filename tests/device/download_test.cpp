// Whole downloads through the capture session and the two workers against the
// simulator's device: each model's byte orders, every way a download ends, and
// that whatever arrived before a fault is listed and can be taken with Done.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

#include "tests/device/capture_rig.h"
#include "tests/device/sample_check.h"

namespace {

using oxisim::Sample;
using testdevice::CaptureRig;
using testdevice::ExpectSample;

class FakeDeviceDownload : public CaptureRig {
 protected:
  // Two IDs: 23 samples of ID 1, then 9 of ID 7, four groups a frame.
  void LoadNight(int model, std::optional<std::uint16_t> lastStatus = std::nullopt) {
    DeviceOnCp210(model);
    night = testdevice::Night(1, 23);
    const auto second = testdevice::Night(7, 9, 80);
    night.insert(night.end(), second.begin(), second.end());
    dev.LoadSamples(night, 4, lastStatus);
  }
  // Starts as the dialog does when it opens, and runs the download out.
  void OpenAndRun() {
    ASSERT_TRUE(Session().OnInitDialog(ports));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_FALSE(session->Downloading());
  }
  // "Done" on list line `line`; the ID it made current.
  int TakeLine(int line) {
    view.selected = line;
    session->OnStart();
    return recordings::g_patient.id;
  }
  // The samples the device sent in frames [0, frames), counted per ID.
  int SentOf(int id, int frames) const {
    int n = 0;
    std::vector<Sample> order;  // as the device sends them: ID by ID, on some models newest first
    for (const oxisim::Samples& samples : dev.device.ids) {
      if (oxisim::ModelSendsNewestFirst(dev.device.model))
        order.insert(order.end(), samples.rbegin(), samples.rend());
      else
        order.insert(order.end(), samples.begin(), samples.end());
    }
    for (int i = 0; i < std::min<int>(frames * 4, order.size()); ++i) n += order[i].id == id;
    return n;
  }

  std::vector<Sample> night;
};

TEST_F(FakeDeviceDownload, EveryModelsByteOrdersEndInRecordingOrder) {
  for (const int model : {1, 2, 3, 11}) {
    SCOPED_TRACE(model);
    session.reset();
    recordings::ResetRecordingModel();
    dev.Reset();
    view = testdevice::FakeView();
    shown_.shown.clear();
    LoadNight(model);
    OpenAndRun();
    // One request per frame, in order: the device read each index its way.
    std::vector<int> expected(dev.Frames());
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(dev.RequestedFrames(), expected);
    ASSERT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.lines[0], "ID   1     total         23 Groups");
    EXPECT_EQ(view.lines[1], "ID   7     total          9 Groups");
    EXPECT_EQ(view.progress.back(), 0);            // the stop after the end resets the bar
    EXPECT_EQ(ShownIds(), (std::vector<int>{0}));  // only "Connect succeed! ..."
    EXPECT_EQ(Shown().shown[0].text, "Connect succeed! Total 8 Frames!");
    EXPECT_EQ(dev.CountReceived(0xF3), 2);
    EXPECT_FALSE(dev.PortOpen());

    EXPECT_EQ(TakeLine(0), 1);
    ASSERT_EQ(recordings::g_sampleCount, 23);
    for (int i = 0; i < 23; ++i) ExpectSample(recordings::g_samples[i], night[i]);
    EXPECT_EQ(view.endedWithTrend, 1);
  }
}

TEST_F(FakeDeviceDownload, BluetoothSendsTheIndexHighByteFirstForEveryModel) {
  recordings::g_linkMode = 0;
  LoadNight(3);
  ports.names = {"Standard Serial over Bluetooth link (COM7)"};
  OpenAndRun();
  std::vector<int> expected(dev.Frames());
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(dev.RequestedFrames(), expected);
  for (const auto& p : dev.Received()) {
    if (p[2] == 0xFA) {
      EXPECT_EQ(p[3], 0) << "index " << int(p[4]);
    }
  }
  EXPECT_EQ(view.lines.size(), 2u);
  EXPECT_TRUE(dev.Opens().empty());
}

// Every way a download can end, each with what it shows and what is listed.
TEST_F(FakeDeviceDownload, EndPaths) {
  struct Case {
    const char* what;
    std::function<void(testdevice::SimLink&)> fault;
    int linkMode;
    std::vector<int> messages;        // 0 is "Connect succeed! ..."
    int framesKept;                   // frames whose samples are listed
    std::vector<int> requested = {};  // frame requests the device got, resends included
  };
  const Case cases[] = {
      {"three idle time-outs are absorbed",
       [](auto& d) {
         d.device.frames.drop = {{1, 1}, {3, 1}, {6, 1}};
       },
       1,
       {0},
       8,
       {0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7}},
      {"the fourth idle time-out ends it",
       [](auto& d) {
         d.device.frames.drop = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
       },
       1,
       {0, 135},
       4,
       {0, 1, 1, 2, 2, 3, 3, 4, 4}},
      {"a request that cannot be written",
       [](auto& d) { d.failWritesFromFrame = 3; },
       1,
       {0, 133, 135},
       3,
       {0, 1, 2}},
      {"more bytes than a read can take", [](auto& d) { d.floodAtFrame = 2; }, 1, {0, 138}, 2},
      {"status 0xFFFE ends it early", [](auto& d) { d.device.frameCount = 12; }, 1, {0}, 8},
      {"the serial port vanishes", [](auto& d) { d.vanishAtFrame = 5; }, 1, {0, 135}, 5},
      {"the Bluetooth link vanishes", [](auto& d) { d.vanishAtFrame = 5; }, 0, {0, 124}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.reset();
    recordings::ResetRecordingModel();
    dev.Reset();
    view = testdevice::FakeView();
    shown_.shown.clear();
    recordings::g_linkMode = c.linkMode;
    LoadNight(2, std::string(c.what).find("0xFFFE") != std::string::npos
                     ? std::optional<std::uint16_t>(0xFFFE)
                     : std::nullopt);
    c.fault(dev);
    if (c.linkMode == 0) ports.names = {"Standard Serial over Bluetooth link (COM7)"};
    OpenAndRun();
    EXPECT_EQ(ShownIds(), c.messages);
    if (!c.requested.empty()) {
      EXPECT_EQ(dev.RequestedFrames(), c.requested);
    }
    // The bar went full before the end, whatever the end.
    ASSERT_GE(view.progress.size(), 2u);
    const int announced = static_cast<int>(dev.device.frameCount.value_or(8));
    EXPECT_EQ(view.progress[view.progress.size() - 2], announced);
    EXPECT_EQ(recordings::g_idSampleCount[0], SentOf(1, c.framesKept));
    EXPECT_EQ(recordings::g_idSampleCount[6], SentOf(7, c.framesKept));
    EXPECT_EQ(view.buttons.startText, res::str::kTextDone);
    EXPECT_FALSE(dev.PortOpen());
    ASSERT_FALSE(view.lines.empty());
    EXPECT_EQ(TakeLine(0), 1);
    EXPECT_EQ(recordings::g_sampleCount, SentOf(1, c.framesKept));
    for (int i = 0; i < recordings::g_sampleCount; ++i)
      ExpectSample(recordings::g_samples[i], night[i]);
  }
}

TEST_F(FakeDeviceDownload, StatusFFFCEndsItEarlyToo) {
  LoadNight(2, 0xFFFC);
  dev.device.frameCount = 20;
  OpenAndRun();
  EXPECT_EQ(ShownIds(), (std::vector<int>{0}));
  EXPECT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(recordings::g_idSampleCount[6], 9);
}

TEST_F(FakeDeviceDownload, NoDataEndsTheConnection) {
  DeviceOnCp210(2);
  dev.device.frameCount = 0;
  EXPECT_TRUE(Session().OnInitDialog(ports));
  EXPECT_EQ(ShownIds(), (std::vector<int>{144}));
  EXPECT_FALSE(session->Downloading());
  EXPECT_TRUE(view.lines.empty());
  EXPECT_EQ(view.buttons.startText, res::str::kTextStart);
  EXPECT_TRUE(view.buttons.start);
  EXPECT_EQ(dev.CountReceived(0xF3), 2);
  EXPECT_FALSE(dev.PortOpen());
}

class FakeDeviceStop : public FakeDeviceDownload {
 protected:
  // The device never answers the request for frame 3.
  void RunToSilence() {
    LoadNight(2);
    dev.device.frames.drop = {{3, oxisim::kAlways}};
    ASSERT_TRUE(Session().OnInitDialog(ports));
    ASSERT_TRUE(RunUntilProgress(3));
    ASSERT_TRUE(session->Downloading());
  }
  // Both workers ended at once; the device was stopped and its port closed;
  // whatever the workers queued before changes nothing now, and nothing was shown.
  void ExpectStoppedQuietly() {
    EXPECT_FALSE(session->Downloading());
    while (auto e = queue.WaitNext(std::chrono::milliseconds(50))) session->Handle(*e);
    EXPECT_EQ(ShownIds(), (std::vector<int>{0}));
    EXPECT_EQ(dev.CountReceived(0xF3), 2);
    EXPECT_FALSE(dev.PortOpen());
    EXPECT_TRUE(view.lines.empty());
  }
};

TEST_F(FakeDeviceStop, StopEndsBothWorkersWithoutAMessage) {
  RunToSilence();
  session->OnStop();
  ExpectStoppedQuietly();
  EXPECT_EQ(view.buttons.startText, res::str::kTextStart);
  EXPECT_TRUE(view.buttons.start);
  EXPECT_FALSE(view.buttons.stop);
  EXPECT_EQ(view.progress.back(), 0);
  // The stop packets 500 ms apart, 500 ms after the workers ended.
  const auto& p = pauses.noted;
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(std::vector(p.end() - 3, p.end()),
            (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500),
                                                    std::chrono::milliseconds(500),
                                                    std::chrono::milliseconds(100)}));

  // Start again: a fresh model and a fresh search.
  dev.device.frames.drop.clear();
  dev.Restart();
  recordings::g_idSampleCount[40] = 5;
  session->OnStart();
  EXPECT_EQ(recordings::g_idSampleCount[40], 0);
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.dataClosed, 2);
}

TEST_F(FakeDeviceStop, CancelStopsTheDeviceAndGoesBackToTheSerialLink) {
  recordings::g_linkMode = 1;
  RunToSilence();
  session->OnCancelButton();
  ExpectStoppedQuietly();
  EXPECT_EQ(view.endedCancelled, 1);
  EXPECT_EQ(recordings::g_linkMode, 1);
}

TEST_F(FakeDeviceStop, ClosingTheSessionEndsTheWorkersFirst) {
  RunToSilence();
  session.reset();
  EXPECT_FALSE(dev.PortOpen());
}

TEST_F(FakeDeviceDownload, CancelAfterDoneWasOfferedOnlyClosesThePort) {
  recordings::g_linkMode = 0;
  LoadNight(2);
  ports.names = {"Standard Serial over Bluetooth link (COM7)"};
  OpenAndRun();
  session->OnCancelButton();
  EXPECT_EQ(dev.CountReceived(0xF3), 2);  // those of the end of the download only
  EXPECT_EQ(recordings::g_linkMode, 1);
  EXPECT_EQ(view.endedCancelled, 1);
}

}  // namespace
