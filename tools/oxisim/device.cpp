/*
 * Turns the host's command packets into replies, working from one flat list of samples. Handle
 * checks the packet, takes the lock, counts the command and builds a payload, which Shape wraps in
 * a frame and bends as the configured faults ask. Frame requests go through FrameReply, which
 * slices the flat list by index. Handle holds mu_ to the end, so the private helpers it calls rely
 * on that lock and must not take it again.
 */
#include "tools/oxisim/device.h"

#include <algorithm>
#include <utility>

namespace oxisim {
namespace {

// Appends the low bytes of v, highest first: 0x1234 with bytes = 2 gives 0x12, 0x34.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Reply Shape(std::uint16_t status, std::vector<std::uint8_t> payload, const ReplyFault& f) {
  // Cut or zero-pad before MakeFrame, so the frame is built around the altered payload. The
  // announced length is patched in afterwards and leaves the payload bytes alone.
  if (f.length) payload.resize(*f.length, 0);
  Reply r;
  r.frame = MakeFrame(f.status.value_or(status), payload, f.flags.value_or(0));
  if (f.announced) {
    r.frame[5] = static_cast<std::uint8_t>(*f.announced >> 8);
    r.frame[6] = static_cast<std::uint8_t>(*f.announced);
  }
  if (f.sync) std::copy(f.sync->begin(), f.sync->end(), r.frame.begin());
  if (f.badTrailer) r.frame.back() = static_cast<std::uint8_t>(r.frame.back() + 1);
  r.stray = f.stray;
  r.pieces = std::max(1, f.pieces);
  r.pieceGap = f.pieceGap;
  r.delay = f.delay;
  return r;
}

}  // namespace

Device::Device(Config config) : config_(std::move(config)) {
  // FrameCountLocked divides by this, so zero must not survive; the cap keeps a full frame within
  // kMaxPayload.
  if (config_.groupsPerFrame == 0) config_.groupsPerFrame = 1;
  config_.groupsPerFrame = std::min<std::size_t>(config_.groupsPerFrame, kMaxPayload / kGroupSize);
  Flatten();
}

// Reverses samples within an ID, not the order of the IDs. It takes no lock: the constructor runs
// it before the object is shared, and Delete runs it under Handle's lock.
void Device::Flatten() {
  all_.clear();
  const bool newestFirst = ModelSendsNewestFirst(config_.model);
  for (const Samples& id : config_.ids) {
    if (newestFirst)
      all_.insert(all_.end(), id.rbegin(), id.rend());
    else
      all_.insert(all_.end(), id.begin(), id.end());
  }
}

std::uint32_t Device::FrameCountLocked() const {
  const std::size_t g = config_.groupsPerFrame;
  // Rounds up so a partly filled last frame counts: 1000 samples at 256 give 1255 / 256 = 4.
  return static_cast<std::uint32_t>((all_.size() + g - 1) / g);
}

std::uint32_t Device::FrameCount() const {
  std::lock_guard lock(mu_);
  return FrameCountLocked();
}

std::optional<Clock> Device::clock() const {
  std::lock_guard lock(mu_);
  return clock_;
}

std::size_t Device::SampleCount(int id) const {
  std::lock_guard lock(mu_);
  return static_cast<std::size_t>(
      std::count_if(all_.begin(), all_.end(), [id](const Sample& s) { return s.id == id; }));
}

std::size_t Device::TimesAsked(std::uint32_t frame) const {
  std::lock_guard lock(mu_);
  auto it = asked_.find(frame);
  return it == asked_.end() ? 0 : it->second;
}

std::vector<std::uint8_t> Device::DeviceInfoPayload() const {
  std::vector<std::uint8_t> p;
  PutBig(p, static_cast<std::uint32_t>(config_.model), 2);
  PutBig(p, config_.baud, 4);
  PutBig(p, 0x20261220, 4);      // serial number; the host does not read it
  p.insert(p.end(), {1, 2, 3});  // firmware version
  p.insert(p.end(), {1, 0, 0});  // hardware version
  p.resize(kDeviceInfoLength, 0);
  return p;
}

std::vector<std::uint8_t> Device::CountsPayload() const {
  // Each count is a 32-bit big-endian field; the host reads the low halves.
  std::vector<std::uint8_t> p;
  PutBig(p, config_.frameCount.value_or(FrameCountLocked()), 4);
  PutBig(p, config_.secondCount, 4);
  PutBig(p, config_.thirdCount, 4);
  p.resize(kRecordCountsLength, 0);
  return p;
}

// ID 0 removes everything. After the rebuild a frame index may mean other samples, so the request
// counts start again.
void Device::Delete(int id) {
  for (Samples& samples : config_.ids)
    std::erase_if(samples, [id](const Sample& s) { return id == 0 || s.id == id; });
  Flatten();
  asked_.clear();
}

std::optional<Reply> Device::FrameReply(std::uint32_t index) {
  // times is the number of earlier requests, so a drop count of 2 silences times 0 and 1 and
  // answers the third.
  const std::size_t times = asked_[index]++;
  const ReplyFault& shape = config_.replies[kCmdReadFrame];
  const FrameFaults& faults = config_.frames;
  if (auto d = faults.drop.find(index);
      d != faults.drop.end() && times < static_cast<std::size_t>(d->second))
    return std::nullopt;

  std::vector<std::uint8_t> payload;
  std::uint16_t status = kStatusData;
  const std::size_t g = config_.groupsPerFrame;
  // With 1000 samples and g = 256, index 3 covers 768 to 999 and index 4 starts at 1024, past the
  // end.
  const std::size_t first = static_cast<std::size_t>(index) * g;
  if (first >= all_.size()) {
    status = kStatusNoMoreData;  // asked past the end: nothing more to give
  } else {
    const std::size_t last = std::min(all_.size(), first + g);
    for (std::size_t i = first; i < last; ++i) {
      auto group = EncodeGroup(all_[i]);
      if (ModelReversesGroups(config_.model)) std::reverse(group.begin(), group.end());
      payload.insert(payload.end(), group.begin(), group.end());
    }
  }
  // A status chosen for this one frame wins over one chosen for every frame.
  ReplyFault fault = shape;
  if (auto s = faults.statusAt.find(index); s != faults.statusAt.end()) fault.status = s->second;
  Reply r = Shape(status, std::move(payload), fault);
  // These faults belong to the first request, so a retry gets the frame without them.
  if (times == 0) {
    if (auto l = faults.lengthAt.find(index); l != faults.lengthAt.end()) {
      // Only the length field says so: the payload that follows is the frame's own.
      r.frame[5] = static_cast<std::uint8_t>(l->second >> 8);
      r.frame[6] = static_cast<std::uint8_t>(l->second);
      r.frame.pop_back();
      r.frame.push_back(FrameTrailer(r.frame));
    }
    if (auto b = faults.strayBefore.find(index); b != faults.strayBefore.end())
      r.stray.insert(r.stray.end(), b->second.begin(), b->second.end());
    if (auto a = faults.strayAfter.find(index); a != faults.strayAfter.end()) {
      r.after = a->second;
      r.after_gap = kGapStrayDelay;
    }
  }
  r.closeLink = faults.closeAfter && *faults.closeAfter == index;
  return r;
}

std::optional<Reply> Device::Handle(const Packet& packet, Link link) {
  if (!PacketChecksumOk(packet)) return std::nullopt;
  std::lock_guard lock(mu_);
  const std::uint8_t cmd = packet[2], p1 = packet[3], p2 = packet[4];
  const int seen = seen_[cmd]++;
  const ReplyFault& fault = config_.replies[cmd];
  const bool silent = seen < fault.silentTimes;

  switch (cmd) {
    case kCmdDeviceInfo:
      if (silent) return std::nullopt;
      return Shape(kStatusDeviceInfo, DeviceInfoPayload(), fault);
    case kCmdRecordCounts:
      if (silent) return std::nullopt;
      return Shape(kStatusRecordCounts, CountsPayload(), fault);
    case kCmdReadFrame: {
      if (silent) return std::nullopt;
      const bool lowFirst = link == Link::kSerial && ModelSwapsFrameIndex(config_.model);
      // Bytes 0x02, 0x01 mean frame 513 high byte first, but 258 when the low byte leads.
      const auto index = static_cast<std::uint32_t>(lowFirst ? (p2 << 8 | p1) : (p1 << 8 | p2));
      return FrameReply(index);
    }
    case kCmdSetTime1:
      // The state changes before the silent test, here and in the next two cases: the command
      // takes effect even when the host gets no answer.
      pendingTimeLow_ = static_cast<std::uint16_t>(p1 | p2 << 8);
      if (silent) return std::nullopt;
      return Shape(kStatusTimeAck, {}, fault);
    case kCmdSetTime2:
      // The first command's half fills the low 16 bits, or zero does if none came. The reset below
      // keeps an old half from being used twice.
      clock_ =
          UnpackClock(static_cast<std::uint32_t>(pendingTimeLow_.value_or(0)) |
                      static_cast<std::uint32_t>(p1) << 16 | static_cast<std::uint32_t>(p2) << 24);
      pendingTimeLow_.reset();
      if (silent) return std::nullopt;
      return Shape(kStatusTimeAck, {}, fault);
    case kCmdDeleteData:
      // The ID is 12 bits wide: the low nibble of p1 above p2, with p1's high nibble ignored.
      Delete((p1 & 0x0F) << 8 | p2);
      if (silent) return std::nullopt;
      return Shape(kStatusDeleteAck, {}, fault);
    case kCmdStop:  // ends a download; the host drains its input and expects nothing
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace oxisim
