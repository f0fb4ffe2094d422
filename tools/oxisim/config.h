// What a simulated oximeter holds and how it misbehaves. A test builds one of
// these, hands it to a Device, and reads back what the host sent.
#pragma once

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "tools/oxisim/sample.h"

namespace oxisim {

inline constexpr int kAlways = INT_MAX;  // a fault that never wears off

// How the reply to one command code goes wrong. The default is a good reply.
struct ReplyFault {
  int silentTimes = 0;                     // leave the first n packets unanswered (kAlways: all)
  std::optional<std::uint16_t> status;     // replace the status word
  std::optional<std::uint8_t> flags;       // replace the flags byte
  std::optional<std::uint16_t> length;     // announce this L (payload cut or padded with 0)
  std::optional<std::uint16_t> announced;  // announce this L, send the payload as it is
  std::optional<std::array<std::uint8_t, 2>> sync;  // replace the two sync bytes
  bool badTrailer = false;                          // spoil the trailer checksum
  std::vector<std::uint8_t> stray;                  // bytes sent just before the reply
  int pieces = 1;                                   // write the reply in this many parts...
  std::chrono::milliseconds pieceGap{0};            // ...this far apart
  std::chrono::milliseconds delay{0};               // wait this long before replying (a late reply)
};

// Faults of the data frames of a download, by frame index.
struct FrameFaults {
  std::map<std::uint32_t, std::uint16_t> statusAt;  // frame k carries this status word
  std::map<std::uint32_t, int> drop;                // frame k is not sent the first n times asked
  std::optional<std::uint32_t> closeAfter;          // close the link after sending frame k
  // Faults of the first sending of frame k only; a resend comes clean.
  std::map<std::uint32_t, std::vector<std::uint8_t>> strayBefore;  // bytes just before it
  std::map<std::uint32_t, std::vector<std::uint8_t>> strayAfter;   // bytes in the gap after it
  std::map<std::uint32_t, std::uint16_t> lengthAt;  // its length field says L; its payload stays
};

// How long after its frame a gap stray comes: long enough for the host to
// have taken the frame and asked for the next one.
inline constexpr std::chrono::milliseconds kGapStrayDelay{40};

struct Config {
  int model = 2;                     // device model code reported in the device information
  std::uint32_t baud = 115200;       // working baud rate reported in the device information
  std::vector<Samples> ids;          // one entry per user ID, each sample carrying its ID
  std::size_t groupsPerFrame = 256;  // samples per data frame
  // The three counts of the count reply. The first defaults to the number of
  // data frames the samples fill; the other two to 0.
  std::optional<std::uint32_t> frameCount;
  std::uint32_t secondCount = 0;
  std::uint32_t thirdCount = 0;
  // Delay every reply by its transfer time at the port's baud rate (the rate
  // the host set on a pseudo-terminal, the working rate otherwise).
  bool pace = false;

  std::map<std::uint8_t, ReplyFault> replies;  // by command code
  FrameFaults frames;
};

}  // namespace oxisim
