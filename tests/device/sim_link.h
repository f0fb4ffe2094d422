// The wire between the program's link seam and the simulator's oximeter:
// SerialPort and BluetoothLibrary over an oxisim::Device, without any I/O.
// The device answers as the simulator's does; what only a transport can do
// wrong (a write that fails, a link that vanishes, a flood, replies split
// over reads, a port that is not there or runs at another rate) is set here.
// Every packet written is logged.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device/link.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/wire.h"

namespace testdevice {

using Bytes = std::vector<std::uint8_t>;

// What the device is and what the wire does; set before use.
struct SimSetup {
  oxisim::Config device;               // read when the device is first spoken to
  std::set<std::string> presentPorts;  // names that open
  std::string devicePort;              // where the device answers (at 4800 Bd or its working rate)
  bool btConnected = true;
  std::size_t readChunk = SIZE_MAX;  // bytes handed out per read
  int failWritesFromFrame = -1;      // this frame's request and every write after it fail
  int vanishAtFrame = -1;            // the link goes away on this frame's request
  int floodAtFrame = -1;             // this request is answered with more than a read can take
  std::map<std::uint8_t, int>
      failWritesOf;  // command -> its packets from the nth (0-based) on fail
};

class SimLink final : public device::SerialPort, public device::BluetoothLibrary, public SimSetup {
 public:
  // Back to a new device and wire with nothing logged.
  void Reset() {
    std::lock_guard l(m_);
    static_cast<SimSetup&>(*this) = SimSetup();
    s_ = State();
  }
  // The device switched off and on: a new one from `device`, the wire as it is.
  void Restart() {
    std::lock_guard l(m_);
    s_.device.reset();
  }

  // Samples in recording order, each ID's in one run, `perFrame` to a frame;
  // the last frame carries `lastStatus` when given.
  void LoadSamples(const oxisim::Samples& samples, std::size_t perFrame,
                   std::optional<std::uint16_t> lastStatus = std::nullopt) {
    device.ids.clear();
    for (const oxisim::Sample& s : samples) {
      if (device.ids.empty() || device.ids.back().back().id != s.id) device.ids.emplace_back();
      device.ids.back().push_back(s);
    }
    device.groupsPerFrame = perFrame;
    if (lastStatus) device.frames.statusAt[static_cast<std::uint32_t>(Frames() - 1)] = *lastStatus;
  }
  // The data frames the loaded samples fill.
  std::size_t Frames() const {
    std::size_t n = 0;
    for (const oxisim::Samples& id : device.ids) n += id.size();
    return (n + device.groupsPerFrame - 1) / device.groupsPerFrame;
  }
  // The reply to `command` begins with these five bytes (sync, flags, status).
  void ReplyHeader(std::uint8_t command, const Bytes& head) {
    oxisim::ReplyFault& f = device.replies[command];
    f.sync = {{head.at(0), head.at(1)}};
    f.flags = head.at(2);
    f.status = static_cast<std::uint16_t>(head.at(3) << 8 | head.at(4));
  }
  // The clock and delete commands go unacknowledged.
  void NeverAcknowledges() {
    for (std::uint8_t c : {oxisim::kCmdSetTime1, oxisim::kCmdSetTime2, oxisim::kCmdDeleteData})
      device.replies[c].silentTimes = oxisim::kAlways;
  }

  // --- what happened ---
  struct Opened {
    std::string name;
    std::uint32_t baud;
  };
  std::vector<Opened> Opens() {
    std::lock_guard l(m_);
    return s_.opens;
  }
  std::vector<Bytes> Received() {
    std::lock_guard l(m_);
    std::vector<Bytes> out;
    for (const Sent& p : s_.received) out.push_back(p.bytes);
    return out;
  }
  bool PortOpen() const {
    std::lock_guard l(m_);
    return s_.open;
  }
  int CountReceived(std::uint8_t command) {
    std::lock_guard l(m_);
    return static_cast<int>(std::count_if(s_.received.begin(), s_.received.end(),
                                          [&](const Sent& p) { return p.bytes[2] == command; }));
  }
  // The frame index of every frame request, as the device read it.
  std::vector<int> RequestedFrames() {
    std::lock_guard l(m_);
    std::vector<int> out;
    for (const Sent& p : s_.received)
      if (p.bytes[2] == oxisim::kCmdReadFrame) out.push_back(IndexOf(p.bytes, p.link));
    return out;
  }

  // --- SerialPort ---
  bool Open(std::string name, std::uint32_t baud) override {
    std::lock_guard l(m_);
    s_.opens.push_back({name, baud});
    if (s_.open || s_.vanished || !presentPorts.count(name)) return false;
    s_.open = true;
    s_.openName = name;
    s_.openBaud = baud;
    s_.input.clear();
    s_.assembler = oxisim::PacketAssembler();
    return true;
  }
  bool Close() override {
    std::lock_guard l(m_);
    s_.open = false;
    return true;
  }
  bool IsOpen() const override {
    std::lock_guard l(m_);
    return s_.open;
  }
  bool Write(const std::vector<std::uint8_t>& data) override {
    std::lock_guard l(m_);
    if (!s_.open || s_.vanished) return false;
    const bool reaches = s_.openName == devicePort &&
                         (s_.openBaud == oxisim::kSearchBaud || s_.openBaud == device.baud);
    return Carry(data, reaches, oxisim::Link::kSerial);
  }
  bool ReadAvailable(std::vector<std::uint8_t>& out) override {
    std::lock_guard l(m_);
    if (!s_.open || s_.vanished) return false;
    TakeInput(out, SIZE_MAX);
    return true;
  }

  // --- BluetoothLibrary ---
  int IsConnected() override {
    std::lock_guard l(m_);
    return btConnected && !s_.vanished;
  }
  int ConnectSocket() override {
    std::lock_guard l(m_);
    s_.socketOpened = true;
    return 1;
  }
  int SendData(const std::uint8_t* buffer, int length) override {
    std::lock_guard l(m_);
    if (!btConnected || s_.vanished) return 0;
    return Carry(Bytes(buffer, buffer + length), s_.socketOpened, oxisim::Link::kBluetooth) ? 1 : 0;
  }
  int RecvData(std::uint8_t* buffer, int maxLength, int) override {
    std::lock_guard l(m_);
    if (!btConnected || s_.vanished) return 0;
    Bytes out;
    TakeInput(out, static_cast<std::size_t>(maxLength));
    std::copy(out.begin(), out.end(), buffer);
    return static_cast<int>(out.size());
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Sent {
    Bytes bytes;
    oxisim::Link link;
  };
  struct Timed {
    Clock::time_point ready;
    std::uint8_t byte;
  };

  // The index as the device reads it: the simulator's rule for model and link.
  int IndexOf(const Bytes& p, oxisim::Link link) const {
    const bool lowFirst =
        link == oxisim::Link::kSerial && oxisim::ModelSwapsFrameIndex(device.model);
    return lowFirst ? (p[3] | p[4] << 8) : (p[3] << 8 | p[4]);
  }
  bool IsFrameRequest(const Bytes& p) const {
    return p.size() == 6 && p[2] == oxisim::kCmdReadFrame;
  }

  // One write: refused by the wire's faults, else logged and, when it
  // reaches the device, answered.
  bool Carry(const Bytes& data, bool reaches, oxisim::Link link) {
    if (s_.writesFail) return false;
    if (IsFrameRequest(data) && failWritesFromFrame >= 0 &&
        IndexOf(data, link) >= failWritesFromFrame) {
      s_.writesFail = true;
      return false;
    }
    if (data.size() > 2) {
      auto fail = failWritesOf.find(data[2]);
      if (fail != failWritesOf.end() && s_.written[data[2]]++ >= fail->second) return false;
    }
    s_.received.push_back({data, link});
    if (!reaches) return true;
    if (IsFrameRequest(data)) {
      const int index = IndexOf(data, link);
      if (index == vanishAtFrame) {
        s_.vanished = true;
        return true;
      }
      if (index == floodAtFrame) {
        Queue(Bytes(4300, 0x11), Clock::now());
        return true;
      }
    }
    for (std::uint8_t b : data) {
      if (!s_.assembler.Feed(b)) continue;
      if (!s_.device) s_.device = std::make_unique<oxisim::Device>(device);
      if (std::optional<oxisim::Reply> r = s_.device->Handle(s_.assembler.packet(), link))
        Queue(*r);
    }
    return true;
  }

  void Queue(const Bytes& bytes, Clock::time_point ready) {
    for (std::uint8_t b : bytes) s_.input.push_back({ready, b});
  }
  // A reply as the simulator writes it: late, stray bytes first, in pieces.
  void Queue(const oxisim::Reply& r) {
    auto ready = Clock::now() + r.delay;
    Queue(r.stray, ready);
    const std::size_t pieces =
        std::clamp<std::size_t>(r.pieces, 1, std::max<std::size_t>(1, r.frame.size()));
    std::size_t done = 0;
    for (std::size_t i = 0; i < pieces; ++i, ready += r.pieceGap) {
      const std::size_t end = r.frame.size() * (i + 1) / pieces;
      Queue(Bytes(r.frame.begin() + static_cast<std::ptrdiff_t>(done),
                  r.frame.begin() + static_cast<std::ptrdiff_t>(end)),
            ready);
      done = end;
    }
    if (r.closeLink) s_.closeWhenRead = true;
  }

  void TakeInput(Bytes& out, std::size_t max) {
    const auto now = Clock::now();
    std::size_t n = 0;
    while (n < std::min(readChunk, max) && !s_.input.empty() && s_.input.front().ready <= now) {
      out.push_back(s_.input.front().byte);
      s_.input.pop_front();
      ++n;
    }
    if (s_.closeWhenRead && s_.input.empty()) s_.vanished = true;
  }

  struct State {
    std::unique_ptr<oxisim::Device> device;
    oxisim::PacketAssembler assembler;
    std::vector<Opened> opens;
    std::vector<Sent> received;
    std::deque<Timed> input;
    std::map<std::uint8_t, int> written;  // packets per command, for failWritesOf
    bool open = false;
    std::string openName;
    std::uint32_t openBaud = 0;
    bool vanished = false;
    bool closeWhenRead = false;
    bool writesFail = false;
    bool socketOpened = false;
  };
  mutable std::mutex m_;
  State s_;
};

}  // namespace testdevice
