// The download's byte stream on any bytes: the first byte picks the model
// code, the rest goes to ParseByte one byte at a time. The parser must stay
// inside its buffer, count only frames it completed, and file no more
// samples than the groups it was given.
#include <cstddef>
#include <cstdint>

#include "device/frame_parser.h"
#include "recordings/model.h"

namespace {

class Counter final : public device::FrameListener {
 public:
  void FrameComplete(std::int32_t framesReceived) override {
    if (framesReceived != ++frames) __builtin_trap();
  }
  void SampleBufferFailed() override {}
  std::int32_t frames = 0;
};

// The per-ID store only: the current recording is never touched here. The
// buffers stay from one input to the next, as a download's do from frame to
// frame: allocating them anew would take most of each input's time.
void EmptyStore() {
  for (int i = 0; i < recordings::kIdSlots; ++i) recordings::g_idSampleCount[i] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static constexpr int kModels[] = {0, 1, 2, 3, 4, 11, 14, 7};
  recordings::g_deviceModel = kModels[data[0] % 8];
  EmptyStore();

  device::FrameParser parser;
  Counter counter;
  parser.SetListener(&counter);
  for (std::size_t i = 1; i < size; ++i) {
    parser.ParseByte(data[i]);
    if (parser.m_nFramePos < 0 || parser.m_nFramePos >= static_cast<int>(device::kFrameBufSize))
      __builtin_trap();
  }
  if (parser.nFramesReceived_ != counter.frames) __builtin_trap();
  std::size_t stored = 0;
  for (int i = 0; i < recordings::kIdSlots; ++i) {
    stored += static_cast<std::size_t>(recordings::g_idSampleCount[i]);
  }
  if (stored > size / device::kGroupSize) __builtin_trap();
  return 0;
}
