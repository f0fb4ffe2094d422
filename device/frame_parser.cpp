#include "device/frame_parser.h"

#include "recordings/device_models.h"
#include "recordings/model.h"

namespace device {

void FrameReceiveState::Clear() {
  m_frameBuf.fill(0);
  m_nFramePos = 0;
  m_bFrameSync = 0;
  m_wFrameLen = 0;
  m_nFrameStatus = 0;
  nFramesReceived_ = 0;
}

void FrameParser::ParseByte(std::uint8_t b) {
  m_frameBuf[static_cast<std::size_t>(m_nFramePos)] = b;
  ++m_nFramePos;

  // The frame start is searched for byte by byte: every frame is an even
  // number of bytes long, so a search pair by pair would stay out of step
  // with the frames after an odd number of stray bytes and never find the
  // device's resend. A 0x55 that is not followed by 0xAA may itself begin
  // the frame.
  if (m_nFramePos == 1 && b != kSyncByte0) {
    m_bFrameSync = 0;
    m_nFramePos = 0;
    return;
  }
  if (m_nFramePos == 2) {
    if (b == kSyncByte1) {
      m_bFrameSync = 1;
    } else {
      m_bFrameSync = 0;
      m_nFramePos = b == kSyncByte0 ? 1 : 0;
      return;
    }
  }
  if (m_bFrameSync == 0) return;

  if (m_nFramePos == static_cast<int>(kFrameStatusPos + 2)) {
    m_nFrameStatus = platform::LoadBe16(&m_frameBuf[kFrameStatusPos]);
  }
  if (m_nFramePos == static_cast<int>(kFrameLengthPos + 2)) {
    m_wFrameLen = platform::LoadBe16(&m_frameBuf[kFrameLengthPos]);
    if (m_wFrameLen > kMaxFrameLength) {
      // Cannot fit the buffer: dropped; its bytes go through the search for
      // a frame start, and the download's resend takes over.
      m_nFramePos = 0;
      m_bFrameSync = 0;
      return;
    }
  }
  // The groups are filed only once the trailer is in: a frame cut short
  // stores nothing, so the resend of the same frame cannot store it twice.
  if (m_nFramePos == static_cast<int>(kFrameOverhead) + m_wFrameLen) {
    if (m_wFrameLen >= kGroupSize) DecodeGroups();
    m_nFramePos = 0;
    ++nFramesReceived_;
    if (listener_) listener_->FrameComplete(nFramesReceived_);
  }
}

void FrameParser::DecodeGroups() {
  const bool reversed = recordings::DeviceModelOf(recordings::g_deviceModel).groupsReversed;
  const std::size_t groups = m_wFrameLen / kGroupSize;
  for (std::size_t k = 0; k < groups; ++k) {
    const std::span<const std::uint8_t, kGroupSize> group(
        &m_frameBuf[kFramePayloadPos + k * kGroupSize], kGroupSize);
    const recordings::SampleRecord sample = DecodeGroup(group, reversed);
    if (sample.id == 0) continue;
    if (recordings::AppendIdSample(sample)) continue;
    // Refused: the ID's buffer is full (this group is dropped) or could not
    // be allocated (the rest of the frame is dropped; a later frame tries again).
    if (!recordings::g_idSamples[sample.id - 1]) {
      if (listener_) listener_->SampleBufferFailed();
      return;
    }
  }
}

}  // namespace device
