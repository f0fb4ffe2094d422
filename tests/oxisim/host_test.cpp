// A host of the test's own, built from the protocol's description, talks to
// the simulator as the program would: device information at 4800 baud, then
// the working rate, the counts, and data frames by index.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "tests/oxisim/rig.h"

namespace {

using namespace oxisim_test;
using oxisim::Link;

// The sample of one 8-byte group, fields by bit of the little-endian word.
oxisim::Sample DecodeAsHost(Bytes group, int model) {
  if (model == 1 || model == 3 || model == 4) std::reverse(group.begin(), group.end());
  std::uint64_t w = 0;
  for (int k = 0; k < 8; ++k) w |= std::uint64_t{group[static_cast<std::size_t>(k)]} << (8 * k);
  auto f = [w](int lo, int hi) {
    return static_cast<unsigned>((w >> lo) & ((1ULL << (hi - lo + 1)) - 1));
  };
  return {static_cast<std::uint8_t>(f(0, 6)),   static_cast<int>(2000 + f(7, 13)),
          static_cast<std::uint8_t>(f(14, 17)), static_cast<std::uint8_t>(f(18, 22)),
          static_cast<std::uint8_t>(f(23, 27)), static_cast<std::uint8_t>(f(28, 33)),
          static_cast<std::uint8_t>(f(34, 39)), static_cast<std::uint8_t>(f(40, 46)),
          static_cast<std::uint8_t>(f(47, 54)), static_cast<std::uint16_t>(f(55, 63))};
}

class HostTest : public ::testing::TestWithParam<std::tuple<Link, int>> {};

TEST_P(HostTest, DeviceInformationCountsAndAFrame) {
  const auto [link, model] = GetParam();
  oxisim::Config config = SmallDevice(model, 300, 1);
  config.baud = 115200;
  config.secondCount = 0x12345;  // the host reads only the low half
  config.thirdCount = 7;
  // Models 1, 3, 4 and 11 keep an ID newest sample first and send it so.
  oxisim::Samples expected = config.ids[0];
  if (model == 1 || model == 3 || model == 4 || model == 11)
    std::reverse(expected.begin(), expected.end());
  Rig rig(config, link);
  ASSERT_TRUE(rig.host.ok());

  ASSERT_TRUE(rig.host.Send({0x55, 0xAA, 0xFD, 0x00, 0x00, 0xFD}));
  const Bytes info = rig.host.Read(38);
  ASSERT_EQ(info.size(), 38u);
  EXPECT_EQ(info[0], 0x55);
  EXPECT_EQ(info[1], 0xAA);
  EXPECT_EQ(info[2] & 0x03, 0);
  EXPECT_TRUE(info[3] == 0xFF || info[4] == 0xFF);
  EXPECT_EQ(Length(info), 30u);
  EXPECT_EQ(Big(info, 7, 2), static_cast<std::uint32_t>(model));
  EXPECT_EQ(Big(info, 9, 4), 115200u);

  if (link == Link::kSerial) {  // reopen at the working rate, as the search does
    rig.host.Close();
    rig.host = TestHost::Serial(rig.port, B115200);
    ASSERT_TRUE(rig.host.ok());
  }
  ASSERT_TRUE(rig.host.Send({0x55, 0xAA, 0xFE, 0x00, 0x00, 0xFE}));
  const Bytes counts = rig.host.ReadFrame();
  ASSERT_GE(counts.size(), 19u);
  EXPECT_EQ(counts[2] & 0x03, 0);
  EXPECT_TRUE(counts[3] == 0xFF || counts[4] == 0xFE);
  EXPECT_EQ(Big(counts, 9, 2), 300u);  // frames to read: one sample each
  EXPECT_EQ(Big(counts, 13, 2), 0x2345u);
  EXPECT_EQ(Big(counts, 17, 2), 7u);

  // Frame 0x0102. On the serial link a model-3 host sends the index low byte first.
  const bool swapped = link == Link::kSerial && model == 3;
  const Bytes request = swapped ? Bytes{0x55, 0xAA, 0xFA, 0x02, 0x01, 0xFD}
                                : Bytes{0x55, 0xAA, 0xFA, 0x01, 0x02, 0xFD};
  ASSERT_TRUE(rig.host.Send(request));
  const Bytes frame = rig.host.ReadFrame();
  ASSERT_EQ(frame.size(), 16u);
  EXPECT_EQ(Length(frame), 8u);
  EXPECT_NE(Status(frame), 0xFFFE);
  EXPECT_NE(Status(frame), 0xFFFC);
  EXPECT_EQ(DecodeAsHost(Bytes(frame.begin() + 7, frame.begin() + 15), model), expected[0x0102]);

  if (link == Link::kSerial) {
    const auto packets = rig.log().Packets();
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0].baud, 4800u);  // the device saw the rate the host set
    EXPECT_EQ(packets[1].baud, 115200u);
  }
}

INSTANTIATE_TEST_SUITE_P(ModelsAndLinks, HostTest,
                         ::testing::Combine(::testing::Values(Link::kSerial, Link::kBluetooth),
                                            ::testing::Values(1, 2, 3, 11)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Link::kSerial
                                                  ? "Serial"
                                                  : "Bluetooth") +
                                  "Model" + std::to_string(std::get<1>(info.param));
                         });

TEST(HostDownloadTest, EveryFrameInTurnGivesBackEverySample) {
  oxisim::Config config = SmallDevice(2, 1000, 256);
  config.ids.push_back(oxisim::GenerateNight(12, 2, {2026, 12, 21, 1, 0, 0}, 100).samples);
  oxisim::Samples expected = config.ids[0];
  expected.insert(expected.end(), config.ids[1].begin(), config.ids[1].end());
  Rig rig(config, Link::kSerial);

  ASSERT_TRUE(rig.host.Send(Cmd(0xFE)));
  const Bytes counts = rig.host.ReadFrame();
  const std::uint32_t frames = Big(counts, 9, 2);
  ASSERT_EQ(frames, 5u);  // 1,100 samples at 256 a frame
  oxisim::Samples got;
  for (std::uint32_t n = 0; n < frames; ++n) {
    ASSERT_TRUE(
        rig.host.Send(Cmd(0xFA, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n))));
    const Bytes f = rig.host.ReadFrame();
    ASSERT_EQ(f.size(), Length(f) + 8);
    for (std::size_t k = 0; k < Length(f) / 8; ++k)
      got.push_back(DecodeAsHost(Bytes(f.begin() + 7 + 8 * k, f.begin() + 15 + 8 * k), 2));
  }
  EXPECT_EQ(got, expected);
  // Asked past the end, the device says there is no more.
  ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 5)));
  const Bytes past = rig.host.ReadFrame();
  EXPECT_EQ(Status(past), 0xFFFE);
  EXPECT_EQ(Length(past), 0u);
}

}  // namespace
