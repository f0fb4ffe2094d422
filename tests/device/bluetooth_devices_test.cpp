/*
 * Checks which BlueZ pairings PairedDevices reports, how MergeDevices joins two lists, and which
 * environment values, addresses and channels the transports accept. The storage tests write small
 * info files into a temporary folder and pass its root to PairedDevices, so the result does not
 * depend on the machine's own pairings. The other tests call the functions directly, and bad input
 * must give an empty or false result.
 */
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "bluetooth/devices.h"
#include "bluetooth/transports.h"

namespace bluetoothio {
namespace {

namespace fs = std::filesystem;

// A BlueZ storage folder of the test's own.
class BluezStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs apart. Clearing the folder first drops
    // what an interrupted run with the same id left.
    root_ = fs::temp_directory_path() /
            ("bluez-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Store(const std::string& adapter, const std::string& device, const std::string& info) {
    fs::create_directories(root_ / adapter / device);
    std::ofstream(root_ / adapter / device / "info") << info;
  }

  fs::path root_;
};

TEST_F(BluezStorage, ListsPairedDevicesOnlyWithTheirNames) {
  Store("00:1A:7D:DA:71:13", "00:11:22:33:44:55",
        "[General]\nName=SpO2 Oximeter\nClass=0x001f00\n\n[LinkKey]\nKey=0123\nType=4\n");
  Store("00:1A:7D:DA:71:13", "66:77:88:99:AA:BB", "[General]\nName=Headset\n");  // seen, not paired
  // An LE pairing has a long-term key instead of a link key. The lines end in CR LF here, so a CR
  // that was kept would spoil the name compared below.
  Store("00:1A:7D:DA:71:13", "CC:DD:EE:FF:00:11",
        "[General]\r\nName=LE Oximeter\r\n[LongTermKey]\r\n");
  Store("00:1A:7D:DA:71:13", "cache", "[General]\nName=not a device\n[LinkKey]\n");
  Store("settings", "00:11:22:33:44:66", "[LinkKey]\n");  // not under an adapter
  std::vector<Device> paired = PairedDevices(root_);
  // Folder iteration promises no order, so the result is sorted before it is compared by index.
  std::sort(paired.begin(), paired.end(),
            [](const Device& a, const Device& b) { return a.address < b.address; });
  ASSERT_EQ(paired.size(), 2u);
  EXPECT_EQ(paired[0].address, "00:11:22:33:44:55");
  EXPECT_EQ(paired[0].name, "SpO2 Oximeter");
  EXPECT_EQ(paired[1].address, "CC:DD:EE:FF:00:11");
  EXPECT_EQ(paired[1].name, "LE Oximeter");
  EXPECT_TRUE(paired[0].paired && paired[1].paired);
}

TEST_F(BluezStorage, APairingKnownToTwoAdaptersIsListedOnce) {
  Store("00:1A:7D:DA:71:13", "00:11:22:33:44:55", "[General]\nName=A\n[LinkKey]\n");
  Store("00:1A:7D:DA:71:14", "00:11:22:33:44:55", "[General]\nName=A\n[LinkKey]\n");
  EXPECT_EQ(PairedDevices(root_).size(), 1u);
}

TEST(BluezStorageMissing, GivesNoDevices) {
  EXPECT_TRUE(PairedDevices("/nonexistent/bluetooth").empty());
}

TEST(MergeDevices, AddsOnlyAddressesNotListedAndKeepsTheOrder) {
  std::vector<Device> known = {{"00:11:22:33:44:55", "Oximeter", true}};
  // The first address comes again with an empty name and paired false; the known entry must win,
  // or its name and paired mark would be lost.
  MergeDevices(known, {{"00:11:22:33:44:55", "", false}, {"66:77:88:99:AA:BB", "Phone", false}});
  ASSERT_EQ(known.size(), 2u);
  EXPECT_TRUE(known[0].paired);
  EXPECT_EQ(known[0].name, "Oximeter");
  EXPECT_EQ(known[1].address, "66:77:88:99:AA:BB");
}

TEST(TestTransportPort, IsAWholePortNumberOrNothing) {
  struct Case {
    const char* value;
    std::optional<std::uint16_t> port;
  };
  const Case cases[] = {{"5000", 5000}, {"1", 1},    {"65535", 65535},    {"0", {}},
                        {"65536", {}},  {"", {}},    {"50x", {}},         {" 50", {}},
                        {"-1", {}},     {"1e3", {}}, {"127.0.0.1:80", {}}};
  for (const Case& c : cases) {
    ::setenv(kTestTransportVariable, c.value, 1);
    // The variable counts as a request even when its value is empty or no port, so a request and a
    // usable port are separate answers.
    EXPECT_TRUE(TestTransportRequested());
    EXPECT_EQ(TestTransportPort(), c.port) << c.value;
  }
  ::unsetenv(kTestTransportVariable);
  EXPECT_FALSE(TestTransportRequested());
  EXPECT_EQ(TestTransportPort(), std::nullopt);
}

TEST(ConnectRfcomm, RefusesAddressesAndChannelsThatCannotBe) {
  for (const char* address : {"", "00:11:22:33:44", "00:11:22:33:44:GG", "not an address"})
    EXPECT_FALSE(ConnectRfcomm(address, 1)) << address;
  // RFCOMM channels run from 1 to 30, so 0 and 31 are the nearest values outside.
  EXPECT_FALSE(ConnectRfcomm("00:11:22:33:44:55", 0));
  EXPECT_FALSE(ConnectRfcomm("00:11:22:33:44:55", 31));
  EXPECT_EQ(SerialPortChannel("not an address"), std::nullopt);
}

}  // namespace
}  // namespace bluetoothio
