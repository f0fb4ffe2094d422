// The capture dialog's rules without its window: when it starts by itself,
// what each connect outcome shows and enables, the ID list lines and "Done".
#include <gtest/gtest.h>

#include "device/capture_settings.h"
#include "tests/device/capture_rig.h"

namespace {

using testdevice::CaptureRig;

// Adds nothing to the rig but gives these tests a suite name of their own.
class CaptureLogic : public CaptureRig {};

TEST_F(CaptureLogic, BluetoothWithoutABluetoothPortWaitsForStart) {
  recordings::g_linkMode = 0;
  ports.names = {"CP210 USB to UART Bridge (COM3)"};
  dev.LoadSamples(testdevice::Night(3, 5), 4);
  // False means that no attempt was made: the only port listed is a CP210 bridge, which does not
  // count in link mode 0.
  EXPECT_FALSE(Session().OnInitDialog(ports));
  EXPECT_TRUE(dev.Received().empty());
  EXPECT_EQ(view.dataClosed, 0);
  // "Start" then uses the Bluetooth library all the same.
  session->OnStart();
  EXPECT_TRUE(session->Downloading());
  EXPECT_TRUE(dev.Opens().empty());
  ASSERT_TRUE(RunUntilDone());
}

TEST_F(CaptureLogic, ConnectOutcomesAndTheirMessages) {
  struct Case {
    const char* what;
    std::function<void(testdevice::SimLink&)> setup;
    int message;
  };
  const Case cases[] = {
      {"nothing answers", [](auto& d) { d.devicePort = "none"; }, 119},
      {"counts rejected",
       [](auto& d) {
         d.ReplyHeader(oxisim::kCmdRecordCounts, {0x55, 0xAA, 0x01, 0xFF, 0xFE});
       },
       122},
      {"no data", [](auto& d) { d.device.frameCount = 0; }, 144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.reset();
    dev.Reset();
    shown_.shown.clear();
    DeviceOnCp210(2);
    c.setup(dev);
    EXPECT_TRUE(Session().OnInitDialog(ports));
    EXPECT_EQ(ShownIds(), (std::vector<int>{c.message}));
    EXPECT_FALSE(session->Downloading());
    EXPECT_EQ(view.buttons, device::CaptureButtons());  // idle: Start, DeleteData, SetDateAndTime
    EXPECT_FALSE(dev.PortOpen());
    EXPECT_TRUE(view.lines.empty());
    // Cancel with nothing under way stops nothing: it only ends the dialog.
    const int stops = dev.CountReceived(0xF3);
    session->OnCancelButton();
    EXPECT_EQ(dev.CountReceived(0xF3), stops);
    EXPECT_EQ(view.endedCancelled, 1);
    view = testdevice::FakeView();
  }
}

TEST_F(CaptureLogic, ButtonsWhileDownloadingAndWhenFinished) {
  DeviceOnCp210(2);
  dev.LoadSamples(testdevice::Night(5, 10), 4);
  ASSERT_TRUE(Session().OnInitDialog(ports));
  device::CaptureButtons downloading;
  downloading.start = downloading.deleteData = downloading.setDateAndTime = false;
  downloading.stop = true;
  EXPECT_EQ(view.buttons, downloading);
  EXPECT_EQ(view.range, 3);
  ASSERT_TRUE(RunUntilDone());
  device::CaptureButtons finished;
  finished.startText = res::str::kTextDone;
  EXPECT_EQ(view.buttons, finished);
  EXPECT_EQ(view.flags, (std::vector<device::DataFlags>{device::kDataListedFlags}));
}

TEST_F(CaptureLogic, DoneTakesTheIdOfTheSelectedLine) {
  DeviceOnCp210(11);
  oxisim::Samples night = testdevice::Night(5, 6);
  const auto last = testdevice::Night(127, 4, 70);
  night.insert(night.end(), last.begin(), last.end());
  dev.LoadSamples(night, 3);
  ASSERT_TRUE(Session().OnInitDialog(ports));
  ASSERT_TRUE(RunUntilDone());
  ASSERT_EQ(session->IdLines().size(), 2u);
  EXPECT_EQ(view.lines[1], "ID 127     total          4 Groups");

  // Without a selection nothing happens but the request to pick one.
  shown_.shown.clear();
  view.selected = -1;
  session->OnStart();
  EXPECT_EQ(ShownIds(), (std::vector<int>{121}));
  EXPECT_EQ(view.endedWithTrend, 0);

  view.selected = 1;
  session->OnStart();
  EXPECT_EQ(recordings::g_patient.id, 127);
  ASSERT_EQ(recordings::g_sampleCount, 4);
  // Model 11 delivers newest first; the current recording is in time order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(recordings::g_samples[i].second, last[i].second);
  EXPECT_EQ(view.endedWithTrend, 1);
}

// Cancel greys the frame's data commands only while nothing is shown, and
// always leaves the next capture on the serial link.
TEST_F(CaptureLogic, CancelSetsTheFrameFlagsOnlyWhileNothingIsShown) {
  struct Case {
    bool nothingShown;
    int linkMode;
    std::vector<device::DataFlags> flags;
  };
  const Case cases[] = {
      {true, 1, {device::kNothingShownFlags}},
      {true, 0, {device::kNothingShownFlags}},
      {false, 0, {}},
      {false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nothingShown);
    session.reset();
    view = testdevice::FakeView();
    view.nothingShown = c.nothingShown;
    recordings::g_linkMode = c.linkMode;
    Session().OnCancelButton();
    EXPECT_EQ(view.flags, c.flags);
    EXPECT_EQ(view.endedCancelled, 1);
    EXPECT_EQ(device::SelectedLinkMode(), device::LinkMode::Serial);
  }
}

TEST_F(CaptureLogic, DefaultComIsReadWhenTheDialogOpens) {
  WriteSettings("[setup]\r\nDefaultCOM=pts/17\r\n");
  // No friendly names are listed here, so the setting alone can lead to this port.
  dev.presentPorts = {"pts/17"};
  dev.devicePort = "pts/17";
  dev.LoadSamples(testdevice::Night(3, 5), 4);
  ASSERT_TRUE(Session().OnInitDialog(ports));
  EXPECT_EQ(dev.Opens().front().name, "pts/17");
  ASSERT_TRUE(RunUntilDone());
}

TEST_F(CaptureLogic, ManualPortChoice) {
  ports.names = {"Communications Port (COM1)", "CP210 Bridge (COM4)", "Odd (", "USB Serial (COM2)",
                 "Standard Serial over Bluetooth link (COM7)"};
  Session().Search().EnumeratePorts(ports);
  EXPECT_EQ(session->PortComboNames(), (std::vector<std::string>{"COM1", "COM2", "COM4"}));
  // The link is chosen when the dialog opens: a Bluetooth dialog offers its ports.
  session.reset();
  recordings::g_linkMode = 0;
  Session().Search().EnumeratePorts(ports);
  EXPECT_EQ(session->PortComboNames(), (std::vector<std::string>{"COM7"}));
  session->OnPortSelChange("COM2");
  EXPECT_NE(Settings().find("port=COM2"), std::string::npos);
  EXPECT_EQ(device::ReadDefaultCom(), "");
}

}  // namespace
