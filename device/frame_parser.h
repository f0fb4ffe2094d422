// The byte-wise parser of the data frames of a download. All receive state is
// one struct; the parser is fed every received byte in arrival order by the
// receiver worker and files each decoded sample in the per-ID store.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "device/protocol.h"

namespace device {

struct FrameReceiveState {
  std::array<std::uint8_t, kFrameBufSize> m_frameBuf{};  // the frame under assembly
  int m_nFramePos = 0;                                   // bytes of it stored so far
  int m_bFrameSync = 0;           // 1 once its first two bytes were 0x55 0xAA
  std::uint16_t m_wFrameLen = 0;  // its payload length L
  // Status word S of the current frame; the download workers read it while
  // the receiver writes it.
  std::atomic<std::uint32_t> m_nFrameStatus{0};
  // Data frames completed in the current download (the receiver sets it to 0
  // when it starts).
  std::int32_t nFramesReceived_ = 0;

  void Clear();
};

// What a complete frame and a failed sample buffer mean to whoever runs the
// parser: the download releases its next request and reports progress.
class FrameListener {
 public:
  virtual ~FrameListener() = default;
  virtual void FrameComplete(std::int32_t framesReceived) = 0;
  // A per-ID buffer could not be allocated ("new memory err!").
  virtual void SampleBufferFailed() = 0;
};

class FrameParser : public FrameReceiveState {
 public:
  // Until a listener is set, complete frames are only counted.
  void SetListener(FrameListener* listener) { listener_ = listener; }
  void ParseByte(std::uint8_t b);

 private:
  void DecodeGroups();

  FrameListener* listener_ = nullptr;
};

}  // namespace device
