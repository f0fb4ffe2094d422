// A scripted oximeter behind both links, written from the wire format alone
// (it shares no code with the program's protocol): it answers each command
// packet at once by queuing its reply, and can be told to stay silent, fail,
// vanish or flood at chosen frames. Every packet it receives is logged.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "device/link.h"

namespace testdevice {

using Bytes = std::vector<std::uint8_t>;

struct Sample {
  int id, year, month, day, hour, minute, second, spo2, pulse, value;
};

// One sample as its 8-byte group: bit fields of a little-endian 64-bit word,
// byte-reversed for the models that send it so.
inline Bytes EncodeGroup(const Sample& s, bool reversed) {
  std::uint64_t w = std::uint64_t(s.id) | std::uint64_t(s.year) << 7 |
                    std::uint64_t(s.month) << 14 | std::uint64_t(s.day) << 18 |
                    std::uint64_t(s.hour) << 23 | std::uint64_t(s.minute) << 28 |
                    std::uint64_t(s.second) << 34 | std::uint64_t(s.spo2) << 40 |
                    std::uint64_t(s.pulse) << 47 | std::uint64_t(s.value) << 55;
  Bytes g(8);
  for (int k = 0; k < 8; ++k) g[k] = static_cast<std::uint8_t>(w >> (8 * k));
  if (reversed) std::reverse(g.begin(), g.end());
  return g;
}

inline Bytes Frame(std::uint16_t status, const Bytes& payload, std::uint8_t flags = 0) {
  Bytes f(payload.size() + 8, 0);  // the trailer stays 0
  f[0] = 0x55;
  f[1] = 0xAA;
  f[2] = flags;
  f[3] = std::uint8_t(status >> 8);
  f[4] = std::uint8_t(status);
  f[5] = std::uint8_t(payload.size() >> 8);
  f[6] = std::uint8_t(payload.size());
  std::copy(payload.begin(), payload.end(), f.begin() + 7);
  return f;
}

inline bool IsNewestFirst(int model) {
  return model == 1 || model == 3 || model == 4 || model == 11;
}
inline bool SendsReversedGroups(int model) { return model == 1 || model == 3 || model == 4; }

// What the device is and does; set before use.
struct FakeConfig {
  std::set<std::string> presentPorts;  // names that open
  std::string devicePort;              // where the device answers
  int model = 2;
  std::uint32_t workingBaud = 115200;
  std::uint16_t infoLength = 30;
  bool answersInfo = true;
  Bytes countsHeader = {0x55, 0xAA, 0x00, 0x00, 0xFE};  // first five bytes of the counts reply
  std::uint16_t secondCount = 0, thirdCount = 0;
  int announcedFrames = -1;           // -1: the number of frames
  std::vector<Bytes> frames;          // data frame n, whole
  std::map<int, int> ignoreRequests;  // frame -> requests for it to ignore
  int failWritesFromFrame = -1;       // this frame's request and every write after it fail
  int vanishAtFrame = -1;             // the link goes away on this frame's request
  int floodAtFrame = -1;              // answers this request with more than a read can take
  bool countsResendFails =
      false;  // silent to the first CMD_RECORD_COUNTS, the second cannot be sent
  bool btConnected = true;
  std::size_t readChunk = SIZE_MAX;  // bytes handed out per read
};

class FakeOximeter final : public device::SerialPort,
                           public device::BluetoothLibrary,
                           public FakeConfig {
 public:
  // Back to a new device with nothing logged.
  void Reset() {
    std::lock_guard l(m_);
    static_cast<FakeConfig&>(*this) = FakeConfig();
    s_ = State();
  }

  // Builds the frames from per-ID samples in recording order; the device
  // sends them as its model does, `perFrame` groups a frame.
  void LoadSamples(std::vector<Sample> samples, std::size_t perFrame,
                   std::uint16_t lastStatus = 1) {
    if (IsNewestFirst(model)) std::reverse(samples.begin(), samples.end());
    frames.clear();
    for (std::size_t i = 0; i < samples.size(); i += perFrame) {
      Bytes payload;
      for (std::size_t k = i; k < std::min(samples.size(), i + perFrame); ++k) {
        const Bytes g = EncodeGroup(samples[k], SendsReversedGroups(model));
        payload.insert(payload.end(), g.begin(), g.end());
      }
      const bool last = i + perFrame >= samples.size();
      frames.push_back(Frame(last ? lastStatus : 1, payload));
    }
  }

  // --- what happened ---
  struct Opened {
    std::string name;
    std::uint32_t baud;
  };
  std::vector<Opened> Opens() {
    std::lock_guard l(m_);
    return s_.opens_;
  }
  std::vector<Bytes> Received() {
    std::lock_guard l(m_);
    return s_.received_;
  }
  bool PortOpen() const {
    std::lock_guard l(m_);
    return s_.open_;
  }
  int CountReceived(std::uint8_t command) {
    std::lock_guard l(m_);
    return static_cast<int>(std::count_if(s_.received_.begin(), s_.received_.end(),
                                          [&](const Bytes& p) { return p[2] == command; }));
  }
  std::vector<int> RequestedFrames() {
    std::lock_guard l(m_);
    std::vector<int> out;
    for (const Bytes& p : s_.received_)
      if (p[2] == 0xFA) out.push_back(IndexOf(p));
    return out;
  }
  void Vanish() {
    std::lock_guard l(m_);
    s_.vanished_ = true;
  }

  // --- SerialPort ---
  bool Open(std::string name, std::uint32_t baud) override {
    std::lock_guard l(m_);
    s_.opens_.push_back({name, baud});
    if (s_.open_ || s_.vanished_ || !presentPorts.count(name)) return false;
    s_.open_ = true;
    s_.openName_ = name;
    s_.openBaud_ = baud;
    s_.input_.clear();
    return true;
  }
  bool Close() override {
    std::lock_guard l(m_);
    s_.open_ = false;
    return true;
  }
  bool IsOpen() const override {
    std::lock_guard l(m_);
    return s_.open_;
  }
  bool Write(const std::vector<std::uint8_t>& data) override {
    std::lock_guard l(m_);
    if (!s_.open_ || s_.vanished_ || s_.writesFail_) return false;
    const bool reaches =
        s_.openName_ == devicePort && (s_.openBaud_ == 4800 || s_.openBaud_ == workingBaud);
    return Receive(data, reaches, true);
  }
  bool ReadAvailable(std::vector<std::uint8_t>& out) override {
    std::lock_guard l(m_);
    if (!s_.open_ || s_.vanished_) return false;
    TakeInput(out, SIZE_MAX);
    return true;
  }

  // --- BluetoothLibrary ---
  int IsConnected() override {
    std::lock_guard l(m_);
    return btConnected && !s_.vanished_;
  }
  int ConnectSocket() override {
    std::lock_guard l(m_);
    s_.socketOpened_ = true;
    return 1;
  }
  int SendData(const std::uint8_t* buffer, int length) override {
    std::lock_guard l(m_);
    if (!btConnected || s_.vanished_ || s_.writesFail_) return 0;
    return Receive(Bytes(buffer, buffer + length), s_.socketOpened_, false) ? 1 : 0;
  }
  int RecvData(std::uint8_t* buffer, int maxLength, int) override {
    std::lock_guard l(m_);
    if (!btConnected || s_.vanished_) return 0;
    Bytes out;
    TakeInput(out, static_cast<std::size_t>(maxLength));
    std::copy(out.begin(), out.end(), buffer);
    return static_cast<int>(out.size());
  }

 private:
  int IndexOf(const Bytes& p) const {
    // A model-3 device takes the index low byte first over the serial port.
    const bool lowFirst = model == 3 && s_.lastWasSerial_;
    return lowFirst ? (p[3] | p[4] << 8) : (p[3] << 8 | p[4]);
  }

  void TakeInput(Bytes& out, std::size_t max) {
    const std::size_t n = std::min({s_.input_.size(), readChunk, max});
    out.insert(out.end(), s_.input_.begin(), s_.input_.begin() + static_cast<std::ptrdiff_t>(n));
    s_.input_.erase(s_.input_.begin(), s_.input_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  void Queue(const Bytes& bytes) { s_.input_.insert(s_.input_.end(), bytes.begin(), bytes.end()); }

  bool Receive(const Bytes& packet, bool reaches, bool serial) {
    s_.lastWasSerial_ = serial;
    if (packet.size() == 6 && packet[2] == 0xFA && failWritesFromFrame >= 0 &&
        IndexOf(packet) >= failWritesFromFrame) {
      s_.writesFail_ = true;
      return false;
    }
    if (countsResendFails && packet.size() == 6 && packet[2] == 0xFE && s_.countsAsked_++ > 0) {
      return false;
    }
    s_.received_.push_back(packet);
    if (!reaches || packet.size() != 6 || packet[0] != 0x55 || packet[1] != 0xAA ||
        std::uint8_t(packet[2] + packet[3] + packet[4]) != packet[5]) {
      return true;
    }
    switch (packet[2]) {
      case 0xFD: {
        if (!answersInfo) break;
        Bytes payload(infoLength, 0);
        Bytes info = {std::uint8_t(model >> 8),        std::uint8_t(model),
                      std::uint8_t(workingBaud >> 24), std::uint8_t(workingBaud >> 16),
                      std::uint8_t(workingBaud >> 8),  std::uint8_t(workingBaud)};
        std::copy_n(info.begin(), std::min(info.size(), payload.size()), payload.begin());
        Bytes reply = Frame(0x00FF, payload);
        reply.resize(38, 0);
        Queue(reply);
        break;
      }
      case 0xFE: {
        if (countsResendFails) break;
        const int n = announcedFrames >= 0 ? announcedFrames : static_cast<int>(frames.size());
        Bytes reply(38, 0);
        std::copy(countsHeader.begin(), countsHeader.end(), reply.begin());
        reply[6] = 30;
        reply[9] = std::uint8_t(n >> 8);
        reply[10] = std::uint8_t(n);
        reply[13] = std::uint8_t(secondCount >> 8);
        reply[14] = std::uint8_t(secondCount);
        reply[17] = std::uint8_t(thirdCount >> 8);
        reply[18] = std::uint8_t(thirdCount);
        Queue(reply);
        break;
      }
      case 0xFA: {
        const int index = IndexOf(packet);
        if (index == vanishAtFrame) {
          s_.vanished_ = true;
          break;
        }
        if (auto it = ignoreRequests.find(index); it != ignoreRequests.end() && it->second > 0) {
          --it->second;
          break;
        }
        if (index == floodAtFrame) {
          Queue(Bytes(4300, 0x11));
          break;
        }
        if (index >= 0 && index < static_cast<int>(frames.size())) Queue(frames[index]);
        break;
      }
      default: break;
    }
    return true;
  }

  struct State {
    std::vector<Opened> opens_;
    std::vector<Bytes> received_;
    std::deque<std::uint8_t> input_;
    bool open_ = false;
    std::string openName_;
    std::uint32_t openBaud_ = 0;
    bool vanished_ = false;
    bool writesFail_ = false;
    bool socketOpened_ = false;
    bool lastWasSerial_ = true;
    int countsAsked_ = 0;
  };
  mutable std::mutex m_;
  State s_;
};

}  // namespace testdevice
