// The wire format: command packets, sample groups, reply headers and the
// frame parser's rules for sync, stray bytes, lengths and full
// buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "device/exchanges.h"
#include "device/frame_parser.h"
#include "device/protocol.h"
#include "recordings/model.h"
#include "tests/device/sample_check.h"
#include "tools/oxisim/wire.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A device frame as the simulator builds it.
Bytes Frame(std::uint16_t status, const Bytes& payload) {
  return oxisim::MakeFrame(status, payload);
}

// One sample's group, byte-reversed as some models send it.
Bytes Group(const oxisim::Sample& s, bool reversed = false) {
  const auto g = oxisim::EncodeGroup(s);
  Bytes out(g.begin(), g.end());
  // Reversal covers the whole eight-byte group, not each field: the byte holding the ID moves from
  // first to last.
  if (reversed) std::reverse(out.begin(), out.end());
  return out;
}

Bytes ToBytes(const device::Packet& p) { return Bytes(p.begin(), p.end()); }

TEST(CommandPacket, BytesOfEveryCommand) {
  struct Case {
    device::Packet packet;
    Bytes expected;
  };
  // The last byte of each packet is the low byte of the sum of the command and its two arguments:
  // for frame 0xFFFF, 0xFA + 0xFF + 0xFF = 0x2F8, so 0xF8. A delete request puts the type in the
  // high nibble of the first argument and the upper bits of the count below it: 300 is 0x012C, so
  // DELETE_TYPE_SPO2_PR gives 0x11, 0x2C. The swapped frame request changes the argument order but
  // not the sum.
  const Case cases[] = {
      {device::MakePacket(device::CMD_DEVICE_INFO, 0, 0), {0x55, 0xAA, 0xFD, 0x00, 0x00, 0xFD}},
      {device::MakePacket(device::CMD_RECORD_COUNTS, 0, 0), {0x55, 0xAA, 0xFE, 0x00, 0x00, 0xFE}},
      {device::MakePacket(device::CMD_STOP, 0, 0), {0x55, 0xAA, 0xF3, 0x00, 0x00, 0xF3}},
      {device::MakeFrameRequest(0x0102, false), {0x55, 0xAA, 0xFA, 0x01, 0x02, 0xFD}},
      {device::MakeFrameRequest(0x0102, true), {0x55, 0xAA, 0xFA, 0x02, 0x01, 0xFD}},
      {device::MakeFrameRequest(0xFFFF, false), {0x55, 0xAA, 0xFA, 0xFF, 0xFF, 0xF8}},
      {device::MakeDeleteRequest(300, device::DELETE_TYPE_SPO2_PR),
       {0x55, 0xAA, 0xF4, 0x11, 0x2C, 0x31}},
      {device::MakeDeleteRequest(3, device::DELETE_TYPE_SPO2_PR),
       {0x55, 0xAA, 0xF4, 0x10, 0x03, 0x07}},
      {device::MakeDeleteRequest(128, device::DELETE_TYPE_ALL),
       {0x55, 0xAA, 0xF4, 0x00, 0x80, 0x74}},
      {device::MakeDeleteRequest(0, device::DELETE_TYPE_ALL), {0x55, 0xAA, 0xF4, 0x00, 0x00, 0xF4}},
      {device::MakePacket(device::CMD_SET_TIME_1, 0x18, 0xCF),
       {0x55, 0xAA, 0xF7, 0x18, 0xCF, 0xDE}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToBytes(c.packet), c.expected);
}

TEST(SampleGroup, DecodesEveryField) {
  struct Case {
    Bytes group;
    bool reversed;
    oxisim::Sample expected;
  };
  // The group is one little-endian 64-bit value, filled from the lowest bit: ID 7 bits, year 7,
  // month 4, day 5, hour 5, minute 6, second 6, SpO2 7, pulse 8, value 9. Fields cross byte
  // borders: in the first case the year takes the top bit of 0x81 and the low six bits of 0x87, 7
  // * 2 + 1 = 15, so 2015. The all-0xFF case shows that decoding does no range check: month 15 and
  // hour 31 come out as they are.
  const Case cases[] = {
      {{0x81, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x24, 0x00},
       false,
       {1, 2015, 6, 20, 13, 45, 30, 97, 72, 0}},
      {{0x00, 0x24, 0x61, 0x7A, 0xD6, 0xD1, 0x87, 0x81},
       true,
       {1, 2015, 6, 20, 13, 45, 30, 97, 72, 0}},
      {{0x82, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x64, 0x96},
       false,
       {2, 2015, 6, 20, 13, 45, 30, 97, 200, 300}},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       false,
       {127, 2127, 15, 31, 31, 63, 63, 127, 255, 511}},
      // ID 0 marks an empty group, whatever the top bit (year bit 0) holds.
      {{0x00, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x24, 0x00},
       false,
       {0, 2014, 6, 20, 13, 45, 30, 97, 72, 0}},
      {{0x80, 0x87, 0xD1, 0xD6, 0x7A, 0x61, 0x24, 0x00},
       false,
       {0, 2015, 6, 20, 13, 45, 30, 97, 72, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.group));
    // The span has a fixed extent of 8, so a group in the table must hold at least eight bytes; a
    // shorter one would be read past its end.
    testdevice::ExpectSample(
        device::DecodeGroup(std::span<const std::uint8_t, 8>(c.group.data(), 8), c.reversed),
        c.expected);
  }
}

TEST(ReplyHeader, InformationCountsAndAcknowledgements) {
  struct Case {
    Bytes head;
    bool info, counts, timeAck, deleteAck;
  };
  // The replies are not exclusive: status 0xFFFA is a delete acknowledgement and also passes as
  // information and as counts, so a caller has to know which command it is waiting on. Information
  // and counts need correct sync bytes and, as the rows with flags 0x01 and 0x02 show, both low
  // flag bits clear.
  const Case cases[] = {
      {{0x55, 0xAA, 0x00, 0xFF, 0x00}, true, true, false, false},
      {{0x55, 0xAA, 0x00, 0x00, 0xFF}, true, false, false, false},
      {{0x55, 0xAA, 0x00, 0x00, 0xFE}, false, true, false, false},
      {{0x55, 0xAA, 0x01, 0xFF, 0xFF}, false, false, false, false},  // flags bit 0 set
      {{0x55, 0xAA, 0x02, 0x00, 0xFE}, false, false, false, false},  // flags bit 1 set
      {{0x55, 0xAB, 0x00, 0xFF, 0xFF}, false, false, false, false},
      {{0x55, 0xAA, 0x03, 0xFF, 0xF9}, false, false, true, false},  // acks ignore the flags
      {{0x55, 0xAA, 0x00, 0xFF, 0xFA}, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.head));
    // Zero-filled first, so anything in the reply beyond the five header bytes has a known value.
    device::Reply reply{};
    std::copy(c.head.begin(), c.head.end(), reply.begin());
    EXPECT_EQ(device::IsDeviceInfoReply(reply), c.info);
    EXPECT_EQ(device::IsCountsReply(reply), c.counts);
    EXPECT_EQ(device::IsAcknowledgement(reply, device::kStatusTimeSetAck), c.timeAck);
    EXPECT_EQ(device::IsAcknowledgement(reply, device::kStatusDeleteAck), c.deleteAck);
  }
}

// The parser with a fresh per-ID store, counting what it reports.
class FrameParsing : public ::testing::Test, public device::FrameListener {
 protected:
  // The sample store and the model number are globals, so each test starts by resetting them.
  // Model 2 sends its groups unreversed; the test for reversed groups sets its own model after
  // this.
  FrameParsing() {
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 2;
    parser.SetListener(this);
  }
  ~FrameParsing() override { recordings::ResetRecordingModel(); }
  // The number passed in is the parser's own running count of completed frames, starting at 1.
  // Tests that attach a second parser to this fixture collect its numbers in the same list and
  // clear the list between cases.
  void FrameComplete(std::int32_t n) override { completions.push_back(n); }
  void SampleBufferFailed() override { ++bufferFailures; }
  // Parser state carries over from one call to the next, so a frame may be fed in parts or after a
  // broken one.
  void Feed(const Bytes& bytes) {
    for (std::uint8_t b : bytes) parser.ParseByte(b);
  }
  // IDs start at 1 and the store's arrays at 0; an ID of 0 would index before the array.
  static int Count(int id) { return recordings::g_idSampleCount[id - 1]; }

  device::FrameParser parser;
  std::vector<std::int32_t> completions;
  int bufferFailures = 0;
};

Bytes Groups(std::initializer_list<oxisim::Sample> samples, bool reversed = false) {
  Bytes out;
  for (const auto& s : samples) {
    const Bytes g = Group(s, reversed);
    out.insert(out.end(), g.begin(), g.end());
  }
  return out;
}

const oxisim::Sample kA{1, 2024, 12, 19, 22, 30, 0, 95, 61, 7};
const oxisim::Sample kB{2, 2024, 12, 19, 22, 30, 1, 94, 62, 8};
// Apart from its ID this is an ordinary sample, so only the ID can be the cause when it is not
// stored.
const oxisim::Sample kEmpty{0, 2024, 12, 19, 22, 30, 2, 93, 63, 9};

TEST_F(FrameParsing, FrameOfGroupsFilesEachSampleUnderItsId) {
  Feed(Frame(0x1234, Groups({kA, kB, kEmpty, kA})));
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0], 1);
  EXPECT_EQ(parser.m_nFrameStatus.load(), 0x1234u);
  EXPECT_EQ(parser.m_nFramePos, 0);
  EXPECT_EQ(Count(1), 2);
  EXPECT_EQ(Count(2), 1);
  // Index 1 is ID 2, so this is kB, the only sample filed there.
  const auto& r = recordings::g_idSamples[1][0];
  EXPECT_EQ(r.second, 1);
  EXPECT_EQ(r.spo2, 94);
  EXPECT_EQ(r.pulse, 62);
  EXPECT_EQ(r.DeviceValue(), 8);
}

TEST_F(FrameParsing, ModelsThatReverseGroupsAreReadBackToFront) {
  recordings::g_deviceModel = 3;
  Feed(Frame(1, Groups({kB}, true)));
  ASSERT_EQ(Count(2), 1);
  EXPECT_EQ(recordings::g_idSamples[1][0].pulse, 62);
}

TEST_F(FrameParsing, PayloadLengthsWithoutWholeGroups) {
  struct Case {
    Bytes payload;
    int samples;
  };
  const Bytes extra4 = [] {
    Bytes b = Groups({kA});
    b.insert(b.end(), {1, 2, 3, 4});
    return b;
  }();
  const Case cases[] = {
      {{}, 0},                  // L = 0: eight bytes, still a frame
      {{0x81, 0x87, 0xD1}, 0},  // L = 3: nothing decoded
      {Bytes(7, 0xFF), 0},      // L = 7
      {extra4, 1},              // L = 12: one sample, four bytes ignored
  };
  // One parser takes the four frames in turn and completions is not cleared, so the total must
  // grow by one each time. A length that left the parser out of step would show up in the case
  // after it.
  int frames = 0;
  for (const Case& c : cases) {
    recordings::ResetRecordingModel();
    Feed(Frame(1, c.payload));
    EXPECT_EQ(completions.size(), static_cast<std::size_t>(++frames));
    EXPECT_EQ(Count(1), c.samples) << c.payload.size();
  }
}

TEST_F(FrameParsing, StrayBytesBeforeAFrameAreDroppedOneAtATime) {
  const Bytes frame = Frame(1, Groups({kA}));
  // Odd counts put a search by pairs out of step with the frame for good;
  // a lone 0x55 or a 0x55 0x55 must not hide the frame start behind it.
  const Bytes strays[] = {{0x13},
                          {0x13, 0x55},
                          {0x55},
                          {0x55, 0x55},
                          {0xAA},
                          {0x55, 0x55, 0x55},
                          {0xAA, 0x55, 0x55},
                          {0x55, 0x00, 0x55},
                          {0x00, 0xAA, 0x13}};
  for (const Bytes& stray : strays) {
    SCOPED_TRACE(::testing::PrintToString(stray));
    recordings::ResetRecordingModel();
    completions.clear();
    // A new parser per case starts the search for sync afresh and the frame count at 1, which the
    // expected {1, 2} relies on.
    device::FrameParser fresh;
    fresh.SetListener(this);
    Bytes bytes = stray;
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    // And once more after the frame, in the gap before the next one.
    bytes.insert(bytes.end(), stray.begin(), stray.end());
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    for (std::uint8_t b : bytes) fresh.ParseByte(b);
    EXPECT_EQ(completions, (std::vector<std::int32_t>{1, 2}));
    // Two samples from two frames: the stray bytes were neither stored nor allowed to shift the
    // groups.
    EXPECT_EQ(Count(1), 2);
  }
}

TEST_F(FrameParsing, SyncIsDecidedAgainForEachFrame) {
  Feed(Frame(1, Groups({kA})));
  Feed({0x55, 0x00});  // a broken pair after a good frame
  Feed(Frame(2, Groups({kB})));
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_EQ(completions[1], 2);
  // The flag stays 1 after a completed frame, whereas a frame dropped for its length leaves it at
  // 0. It does not by itself mean that a frame is in progress.
  EXPECT_EQ(parser.m_bFrameSync, 1);
  EXPECT_EQ(Count(2), 1);
}

TEST_F(FrameParsing, StatusIsKnownOnceItsBytesAreIn) {
  const Bytes frame = Frame(0xFFFE, Groups({kA}));
  // Two sync bytes, one flags byte and two status bytes, high byte first. The status is published
  // before the length is known, so it can belong to a frame that never completes.
  Feed(Bytes(frame.begin(), frame.begin() + 5));
  EXPECT_EQ(parser.m_nFrameStatus.load(), 0xFFFEu);
  EXPECT_TRUE(completions.empty());
}

TEST_F(FrameParsing, LengthAboveTheBufferDropsTheFrame) {
  // 0x1061 is 4193, one more than the 4192 bytes the buffer takes. The frame is given up at the
  // second length byte, before any payload arrives.
  Feed({0x55, 0xAA, 0x00, 0x00, 0x01, 0x10, 0x61});  // L = 4193
  EXPECT_EQ(parser.m_nFramePos, 0);
  EXPECT_EQ(parser.m_bFrameSync, 0);
  Feed(Frame(1, Groups({kA})));
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(Count(1), 1);
}

TEST_F(FrameParsing, TheBytesOfAnOversizeFrameDoNotHideTheResend) {
  // L = 5000 announced; whatever of its payload and trailer came, even or
  // odd, the resend after it is decoded.
  for (const std::size_t rest : {0u, 1u, 2u, 7u, 5001u}) {
    SCOPED_TRACE(rest);
    recordings::ResetRecordingModel();
    completions.clear();
    device::FrameParser fresh;
    fresh.SetListener(this);
    Bytes bytes = {0x55, 0xAA, 0x00, 0x00, 0x01, 0x13, 0x88};
    // Neither sample encodes to a 0x55 byte, so these leftovers cannot look like a frame start.
    // Samples chosen in their place need the same property, or the expected single completion may
    // no longer hold.
    const Bytes payload = Groups({kA, kB, kA, kB, kA, kB, kA, kB});
    for (std::size_t i = 0; i < rest; ++i) bytes.push_back(i < payload.size() ? payload[i] : 0);
    const Bytes resend = Frame(1, Groups({kB}));
    bytes.insert(bytes.end(), resend.begin(), resend.end());
    for (std::uint8_t b : bytes) fresh.ParseByte(b);
    EXPECT_EQ(completions, std::vector<std::int32_t>{1});
    // kA occurs only in the dropped payload, so a count above 0 would mean that bytes of the
    // oversize frame were decoded.
    EXPECT_EQ(Count(1), 0);
    EXPECT_EQ(Count(2), 1);
  }
}

TEST_F(FrameParsing, LargestFrameFillsTheBufferExactly) {
  Bytes payload;
  for (int i = 0; i < 524; ++i) {
    // The value is halved because the field has 9 bits: 523 would exceed its maximum of 511, while
    // 523 / 2 = 261 fits. It lets the last stored sample be told from the first ones.
    const Bytes g = Group({5, 2024, 1, 1, 0, std::uint8_t(i / 60), std::uint8_t(i % 60), 90, 70,
                           std::uint16_t(i / 2)});
    payload.insert(payload.end(), g.begin(), g.end());
  }
  ASSERT_EQ(payload.size(), device::kMaxFrameLength);
  Feed(Frame(1, payload));
  EXPECT_EQ(completions.size(), 1u);
  EXPECT_EQ(Count(5), 524);
  EXPECT_EQ(recordings::g_idSamples[4][523].DeviceValue(), 261);
}

TEST_F(FrameParsing, FullIdBufferDropsOnlyThatIdsGroups) {
  ASSERT_TRUE(recordings::AppendIdSample({1, 24, 1, 1, 0, 0, 0, 90, 60, 0, {0, 0}}));
  // Setting the count by hand leaves one free slot without filling the buffer. The first kA takes
  // it, the second and the last are dropped, and kB between them still reaches its own buffer. A
  // full buffer is not reported through SampleBufferFailed.
  recordings::g_idSampleCount[0] = recordings::kMaxSamples - 1;
  Feed(Frame(1, Groups({kA, kA, kB, kA})));
  EXPECT_EQ(Count(1), recordings::kMaxSamples);
  EXPECT_EQ(Count(2), 1);
  EXPECT_EQ(bufferFailures, 0);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(FrameParsing, EveryFrameCutShortStoresNothingAndIsNotCounted) {
  Bytes largest;
  for (int i = 0; i < 524; ++i) {
    // IDs run from 1 to 127 and start over, so a group stored too early would show under whichever
    // ID it carried.
    const Bytes g = Group({std::uint8_t(i % 127 + 1), 2024, 1, 1, 0, 0, 0, 90, 70, 0});
    largest.insert(largest.end(), g.begin(), g.end());
  }
  const Bytes frames[] = {Frame(1, {}), Frame(1, Groups({kA})), Frame(0xFFFE, Groups({kA, kB, kA})),
                          Frame(1, Bytes(30, 0)), Frame(1, largest)};
  for (const Bytes& frame : frames) {
    // The cut stays below the frame size, so at least the last byte is missing. Groups may
    // therefore be filed only once the trailer is in, even when the payload is already complete.
    for (std::size_t cut = 0; cut < frame.size(); ++cut) {
      device::FrameParser fresh;
      fresh.SetListener(this);
      for (std::size_t i = 0; i < cut; ++i) fresh.ParseByte(frame[i]);
      ASSERT_EQ(fresh.nFramesReceived_, 0) << frame.size() << " cut at " << cut;
    }
  }
  EXPECT_TRUE(completions.empty());
  // The store is not reset between cuts, so this one pass at the end covers every cut of every
  // frame.
  for (int id = 1; id <= recordings::kIdSlots; ++id) ASSERT_EQ(Count(id), 0) << id;
}

}  // namespace
