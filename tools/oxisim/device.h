// The oximeter itself, without any I/O: it takes the host's command packets
// and says what to send back and how (stray bytes first, in how many pieces,
// after what delay, whether the link then drops). It keeps the state a real
// device keeps: its samples, its clock, what was deleted.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "tools/oxisim/config.h"
#include "tools/oxisim/log.h"
#include "tools/oxisim/wire.h"

namespace oxisim {

// Which link the host uses. It matters for one thing: on the serial link a
// model-3 host sends the frame index low byte first, on Bluetooth never.
enum class Link { kSerial, kBluetooth };

struct Reply {
  std::vector<std::uint8_t> stray;  // written on its own before the frame
  std::vector<std::uint8_t> frame;
  int pieces = 1;
  std::chrono::milliseconds pieceGap{0};
  std::chrono::milliseconds delay{0};
  std::vector<std::uint8_t> after;         // written on its own after the frame...
  std::chrono::milliseconds after_gap{0};  // ...this far behind it
  bool closeLink = false;                  // close the connection once the frame is out
};

class Device {
 public:
  explicit Device(Config config);

  // The reply to one packet; nothing for packets the device ignores (a bad
  // checksum, an unknown command, stop) or a fault that keeps it silent.
  std::optional<Reply> Handle(const Packet& packet, Link link);

  HostLog& log() { return log_; }
  const HostLog& log() const { return log_; }
  bool pace() const { return config_.pace; }
  std::uint32_t WorkingBaud() const { return config_.baud; }

  // State a test can check after the host spoke.
  std::optional<Clock> clock() const;     // set by 0xF7 then 0xF8
  std::size_t SampleCount(int id) const;  // 0 for an ID the device holds none of
  std::uint32_t FrameCount() const;       // data frames the samples fill
  std::size_t TimesAsked(std::uint32_t frame) const;

 private:
  std::vector<std::uint8_t> DeviceInfoPayload() const;
  std::vector<std::uint8_t> CountsPayload() const;
  std::optional<Reply> FrameReply(std::uint32_t index);
  void Delete(int id);
  std::uint32_t FrameCountLocked() const;
  void Flatten();

  mutable std::mutex mu_;
  Config config_;
  Samples all_;                                 // every sample in download order
  std::map<std::uint8_t, int> seen_;            // packets per command code, for silentTimes
  std::map<std::uint32_t, std::size_t> asked_;  // requests per frame index
  std::optional<std::uint16_t> pendingTimeLow_;
  std::optional<Clock> clock_;
  HostLog log_;
};

}  // namespace oxisim
