// Each fault the simulator can play, seen from the host's side of the wire.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "tests/oxisim/rig.h"

namespace {

using namespace oxisim_test;
using oxisim::Link;
using std::chrono::steady_clock;

constexpr milliseconds kQuiet(300);  // long enough to tell a reply that never comes

// Adds up the bytes from index 2, past the two sync bytes, to the one before the trailer, and
// keeps the low eight bits. Callers assert the size first, since on an empty frame the iterators
// would be out of range.
std::uint8_t TrailerSum(const Bytes& f) {
  return static_cast<std::uint8_t>(std::accumulate(f.begin() + 2, f.end() - 1, 0u));
}

// Faults that change what a reply holds: one request, one look at the reply.
struct ShapeCase {
  const char* name;
  std::function<void(oxisim::Config&)> fault;
  Bytes request;
  std::function<void(const Bytes&)> check;
};

// Every case gets a fresh config and device, so no fault reaches the next. An ASSERT inside a
// check leaves only that lambda: the case fails and the loop goes on, with SCOPED_TRACE telling
// which one it was. A failed Send ends the whole test.
TEST(FaultTest, RepliesShapedAsAsked) {
  const ShapeCase cases[] = {
      {"good reply, trailer checksum", [](oxisim::Config&) {}, Cmd(0xFD),
       [](const Bytes& r) {
         ASSERT_EQ(r.size(), 38u);
         // Ties TrailerSum to the simulator's own checksum; without this match the inequality in
         // the next case would prove nothing.
         EXPECT_EQ(r.back(), TrailerSum(r));
       }},
      {"spoiled trailer", [](oxisim::Config& c) { c.replies[0xFD].badTrailer = true; }, Cmd(0xFD),
       [](const Bytes& r) {
         ASSERT_EQ(r.size(), 38u);
         EXPECT_NE(r.back(), TrailerSum(r));
       }},
      {"stray bytes first",
       [](oxisim::Config& c) {
         c.replies[0xFD].stray = {0x00, 0x55, 0x13};
       },
       Cmd(0xFD),
       [](const Bytes& r) {
         ASSERT_GE(r.size(), 5u);
         // Three stray bytes, then the reply's own 55 AA. The 55 among the strays is followed by
         // 13, a false start that a host has to step over.
         EXPECT_EQ(Bytes(r.begin(), r.begin() + 5), (Bytes{0x00, 0x55, 0x13, 0x55, 0xAA}));
       }},
      {"wrong status word", [](oxisim::Config& c) { c.replies[0xFE].status = 0x1234; }, Cmd(0xFE),
       [](const Bytes& r) { EXPECT_EQ(Status(r), 0x1234); }},
      {"flags bits set", [](oxisim::Config& c) { c.replies[0xFE].flags = 0x01; }, Cmd(0xFE),
       [](const Bytes& r) { EXPECT_EQ(r.at(2), 0x01); }},
      {"device information with L = 29", [](oxisim::Config& c) { c.replies[0xFD].length = 29; },
       Cmd(0xFD),
       [](const Bytes& r) {
         // Here the reply really shrinks: 7 bytes of header, 29 of payload and 1 of trailer make
         // 37. With announced, in the next case, the length field says 29 but all 38 bytes are
         // sent.
         EXPECT_EQ(r.size(), 37u);
         EXPECT_EQ(Length(r), 29u);
       }},
      {"device information announcing L = 29 over its whole payload",
       [](oxisim::Config& c) { c.replies[0xFD].announced = 29; }, Cmd(0xFD),
       [](const Bytes& r) {
         ASSERT_EQ(r.size(), 38u);
         EXPECT_EQ(Length(r), 29u);
         EXPECT_EQ(r.at(8), 2);  // the model still where it belongs
       }},
      {"wrong sync bytes",
       [](oxisim::Config& c) {
         c.replies[0xFE].sync = {{0xAA, 0x55}};
       },
       Cmd(0xFE),
       [](const Bytes& r) {
         ASSERT_EQ(r.size(), 38u);
         EXPECT_EQ(Bytes(r.begin(), r.begin() + 5), (Bytes{0xAA, 0x55, 0x00, 0xFF, 0xFE}));
       }},
      {"status 0xFFFE at a chosen frame", [](oxisim::Config& c) { c.frames.statusAt[2] = 0xFFFE; },
       Cmd(0xFA, 0, 2),
       [](const Bytes& r) {
         EXPECT_EQ(Status(r), 0xFFFE);
         EXPECT_EQ(Length(r), 8u);  // still carries its sample
       }},
      {"status 0xFFFC at a chosen frame", [](oxisim::Config& c) { c.frames.statusAt[3] = 0xFFFC; },
       Cmd(0xFA, 0, 3), [](const Bytes& r) { EXPECT_EQ(Status(r), 0xFFFC); }},
      {"a frame status elsewhere leaves this frame alone",
       [](oxisim::Config& c) { c.frames.statusAt[3] = 0xFFFC; }, Cmd(0xFA, 0, 1),
       [](const Bytes& r) { EXPECT_EQ(Status(r), 0x0000); }},
      {"wrong clock acknowledgement", [](oxisim::Config& c) { c.replies[0xF8].status = 0xFFFA; },
       Cmd(0xF8, 0xD6, 0x7A), [](const Bytes& r) { EXPECT_EQ(Status(r), 0xFFFA); }},
      {"wrong delete acknowledgement", [](oxisim::Config& c) { c.replies[0xF4].status = 0xFFF9; },
       Cmd(0xF4), [](const Bytes& r) { EXPECT_EQ(Status(r), 0xFFF9); }},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    oxisim::Config config = SmallDevice();
    c.fault(config);
    Rig rig(config, Link::kSerial);
    ASSERT_TRUE(rig.host.Send(c.request));
    c.check(rig.host.Drain(kQuiet));
  }
}

// The clock travels in two halves, 0xF7 and then 0xF8, and is compared only after both
// acknowledgements are in. Each acknowledgement is read before the next command goes out, so
// replies are matched to requests by order alone; those of the two halves are identical.
TEST(FaultTest, AcknowledgementsOfClockAndDelete) {
  Rig rig(SmallDevice(1), Link::kSerial);
  // 2024-12-19 13:45:30 packs to 18 CF D6 7A.
  ASSERT_TRUE(rig.host.Send(Cmd(0xF7, 0x18, 0xCF)));
  const Bytes ack1 = rig.host.ReadFrame();
  ASSERT_TRUE(rig.host.Send(Cmd(0xF8, 0xD6, 0x7A)));
  const Bytes ack2 = rig.host.ReadFrame();
  for (const Bytes& ack : {ack1, ack2}) {
    ASSERT_EQ(ack.size(), 8u);
    EXPECT_EQ(Bytes(ack.begin(), ack.begin() + 5), (Bytes{0x55, 0xAA, 0x00, 0xFF, 0xF9}));
  }
  EXPECT_EQ(rig.device->clock(), (oxisim::Clock{2024, 12, 19, 13, 45, 30}));

  ASSERT_TRUE(rig.host.Send(Cmd(0xF4, 0x10, 0x01)));  // ID 1, SpO2 and pulse rate
  const Bytes ack3 = rig.host.ReadFrame();
  EXPECT_EQ(Bytes(ack3.begin(), ack3.begin() + 5), (Bytes{0x55, 0xAA, 0x00, 0xFF, 0xFA}));
  EXPECT_EQ(rig.device->SampleCount(1), 0u);
  ASSERT_TRUE(rig.host.Send(Cmd(0xFE)));
  EXPECT_EQ(Big(rig.host.ReadFrame(), 9, 2), 0u);  // nothing left to download
  // Stop is never answered.
  ASSERT_TRUE(rig.host.Send(Cmd(0xF3)));
  EXPECT_TRUE(rig.host.Drain(kQuiet).empty());
}

// ID 1 holds 50 samples and ID 2 holds 70. The last byte of the delete command names ID 2, so 50
// and 0 must remain.
TEST(FaultTest, DeleteOfOneIdKeepsTheOthers) {
  oxisim::Config config = SmallDevice(2, 50);
  config.ids.push_back(oxisim::GenerateNight(3, 2, {}, 70).samples);
  Rig rig(config, Link::kBluetooth);
  ASSERT_TRUE(rig.host.Send(Cmd(0xF4, 0x00, 0x02)));
  EXPECT_EQ(Status(rig.host.ReadFrame()), 0xFFFA);
  EXPECT_EQ(rig.device->SampleCount(1), 50u);
  EXPECT_EQ(rig.device->SampleCount(2), 0u);
}

// Silences are counted for each command by itself. The two unanswered 0xFD requests do not use up
// the single silence of 0xFE: its first request still gets nothing and its second gets a reply.
TEST(FaultTest, SilenceForeverOrForTheFirstTimes) {
  oxisim::Config config = SmallDevice();
  config.replies[0xFD].silentTimes = oxisim::kAlways;
  config.replies[0xFE].silentTimes = 1;
  config.replies[0xF7].silentTimes = oxisim::kAlways;  // no clock acknowledgement
  config.replies[0xF4].silentTimes = oxisim::kAlways;  // no delete acknowledgement
  Rig rig(config, Link::kSerial);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(rig.host.Send(Cmd(0xFD)));
    EXPECT_TRUE(rig.host.Drain(kQuiet).empty());
  }
  ASSERT_TRUE(rig.host.Send(Cmd(0xFE)));
  EXPECT_TRUE(rig.host.Drain(kQuiet).empty());
  ASSERT_TRUE(rig.host.Send(Cmd(0xFE)));
  // 0xFFFE is the ordinary status of a counts reply; on a 0xFA reply the same word means that
  // there is no such frame.
  EXPECT_EQ(Status(rig.host.ReadFrame()), 0xFFFE);
  for (const Bytes& cmd : {Cmd(0xF7, 0x18, 0xCF), Cmd(0xF4)}) {
    ASSERT_TRUE(rig.host.Send(cmd));
    EXPECT_TRUE(rig.host.Drain(kQuiet).empty());
  }
  EXPECT_EQ(rig.log().Count(0xFD), 2u);
}

TEST(FaultTest, SplitRepliesArriveInPiecesWithGaps) {
  struct Case {
    std::uint8_t cmd;
    std::size_t size;
  };
  for (const Case c : {Case{0xFD, 38}, Case{0xF4, 8}}) {
    SCOPED_TRACE(static_cast<int>(c.cmd));
    oxisim::Config config = SmallDevice();
    config.replies[c.cmd].pieces = 3;
    config.replies[c.cmd].pieceGap = milliseconds(150);
    Rig rig(config, Link::kSerial);
    ASSERT_TRUE(rig.host.Send(Cmd(c.cmd)));
    const std::vector<Chunk> chunks = rig.host.ReadChunks(c.size, milliseconds(3000));
    ASSERT_EQ(chunks.size(), 3u);
    std::size_t total = 0;
    for (const Chunk& ch : chunks) total += ch.bytes.size();
    EXPECT_EQ(total, c.size);
    // Three pieces have two gaps of 150 ms, so 300 ms from first to last. The bound of 200 leaves
    // room for a first chunk that is read late.
    EXPECT_GE(chunks[2].at - chunks[0].at, milliseconds(200));
  }
}

TEST(FaultTest, LateAcknowledgementComesAfterItsDelay) {
  oxisim::Config config = SmallDevice();
  config.replies[0xF4].delay = milliseconds(1200);
  Rig rig(config, Link::kBluetooth);
  // Taken before Send, so the time measured can't come out shorter than the delay itself. The 500
  // ms Drain below is part of that time.
  const auto sent = steady_clock::now();
  ASSERT_TRUE(rig.host.Send(Cmd(0xF4)));
  EXPECT_TRUE(rig.host.Drain(milliseconds(500)).empty());
  const Bytes ack = rig.host.Read(8, milliseconds(5000));
  ASSERT_EQ(ack.size(), 8u);
  EXPECT_EQ(Status(ack), 0xFFFA);
  EXPECT_GE(steady_clock::now() - sent, milliseconds(1200));
}

TEST(FaultTest, FrameDroppedTheFirstTimesThenSent) {
  oxisim::Config config = SmallDevice();
  // A drop count is used up by requests for that frame: 2 means that the first two go unanswered
  // and the third is served. Dropped requests still count in TimesAsked, hence 3 for both frames
  // at the end.
  config.frames.drop[4] = 2;
  config.frames.drop[5] = oxisim::kAlways;
  Rig rig(config, Link::kSerial);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 4)));
    EXPECT_TRUE(rig.host.Drain(kQuiet).empty()) << "request " << i;
  }
  ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 4)));
  EXPECT_EQ(rig.host.ReadFrame().size(), 16u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 5)));
    EXPECT_TRUE(rig.host.Drain(milliseconds(100)).empty());
  }
  EXPECT_EQ(rig.device->TimesAsked(4), 3u);
  EXPECT_EQ(rig.device->TimesAsked(5), 3u);
}

TEST(FaultTest, FrameFaultsOfTheFirstSendingOnly) {
  oxisim::Config config = SmallDevice();
  // The last stray 55 stands right before the frame's own 55 AA, so the host reads 55 13 55 55 AA
  // and the frame starts at the fourth byte. A reader that throws away both bytes of the pair 55
  // 55 would miss it.
  config.frames.strayBefore[2] = {0x55, 0x13, 0x55};
  config.frames.strayAfter[3] = {0x01};
  config.frames.lengthAt[4] = 5000;
  Rig rig(config, Link::kSerial);
  // EXPECT and not ASSERT, because the lambda returns a value and ASSERT needs a void function.
  const auto ask = [&](std::uint8_t k) {
    EXPECT_TRUE(rig.host.Send(Cmd(0xFA, 0, k)));
    return rig.host.Drain(milliseconds(200));
  };
  const Bytes first = ask(2);
  ASSERT_EQ(first.size(), 3u + 16u);
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 3), (Bytes{0x55, 0x13, 0x55}));
  EXPECT_EQ(ask(2), Bytes(first.begin() + 3, first.end()));  // the resend comes without them

  // The gap stray comes on its own once the frame is out.
  ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 3)));
  EXPECT_EQ(rig.host.ReadFrame().size(), 16u);
  EXPECT_EQ(rig.host.Drain(milliseconds(200)), Bytes{0x01});
  EXPECT_EQ(ask(3).size(), 16u);

  // A false length: the frame's own payload follows it.
  const Bytes announced = ask(4);
  const Bytes resent = ask(4);
  ASSERT_EQ(announced.size(), 16u);
  ASSERT_EQ(resent.size(), 16u);
  // 5000 is 0x1388, so byte 5 is 0x13 and byte 6 is 0x88; the true length is 8.
  EXPECT_EQ(announced[5] << 8 | announced[6], 5000);
  EXPECT_EQ(resent[5] << 8 | resent[6], 8);
  EXPECT_EQ(Bytes(announced.begin() + 7, announced.end() - 1),
            Bytes(resent.begin() + 7, resent.end() - 1));
  // The trailer is summed over the false length too, so the checksum holds and can't give the lie
  // away.
  EXPECT_EQ(announced.back(), TrailerSum(announced));
}

TEST(FaultTest, LinkVanishesAfterAChosenFrame) {
  for (Link link : {Link::kSerial, Link::kBluetooth}) {
    oxisim::Config config = SmallDevice();
    config.frames.closeAfter = 1;
    Rig rig(config, link);
    ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 0)));
    EXPECT_EQ(rig.host.ReadFrame().size(), 16u);
    // closeAfter is a frame index: frame 0 leaves the link up, and frame 1 still arrives whole
    // before the link goes.
    EXPECT_FALSE(rig.sim->LinkClosed());
    ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 1)));
    EXPECT_EQ(rig.host.ReadFrame().size(), 16u);
    // Gives the hang-up time to reach the host before both ends are asked about it.
    rig.host.Drain(milliseconds(1000));
    EXPECT_TRUE(rig.host.HungUp());
    EXPECT_TRUE(rig.sim->LinkClosed());
  }
}

}  // namespace
