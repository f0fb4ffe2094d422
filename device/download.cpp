/*
 * Runs one download from the device to the sink on two threads. The receiver feeds each byte it
 * reads to the parser, whose FrameComplete callback, still on the receiver's thread, sets the
 * event that lets the request worker send the next index. Both loops watch stop_ and the parser's
 * status word, and either can end them. The record counts must be read before construction,
 * because the frame total is copied there.
 */
#include "device/download.h"

#include <array>
#include <chrono>

#include "recordings/device_models.h"
#include "recordings/model.h"
#include "res/ids.h"

namespace device {

int MessageFor(RequestEnd end) {
  switch (end) {
    case RequestEnd::WriteFailed: return res::str::kMsgWriteFailed;
    case RequestEnd::NotConnected: return res::str::kMsgNotConnected;
    case RequestEnd::Normal: break;
  }
  return 0;
}

int MessageFor(ReceiveEnd end) {
  switch (end) {
    case ReceiveEnd::NotConnected: return res::str::kMsgNotConnected;
    case ReceiveEnd::Timeout: return res::str::kMsgReadTimeout;
    case ReceiveEnd::Overflow: return res::str::kMsgReadOverflow;
    case ReceiveEnd::Normal: break;
  }
  return 0;
}

DownloadThreads::DownloadThreads(DeviceExchanges& exchanges, FrameParser& parser,
                                 DownloadSink& sink, int download)
    : exchanges_(exchanges),
      parser_(parser),
      sink_(sink),
      download_(download),
      framesToRead_(static_cast<std::uint32_t>(exchanges.m_nFramesToRead)) {
  // Comes before the threads start: a frame completed with no listener would set no event, and the
  // request worker would stay in its wait.
  parser_.SetListener(this);
  // Set once, so the first request goes out without waiting for a frame.
  m_hFrameEvent.Set();
  m_pRequestThread = std::thread(&DownloadThreads::RequestThreadProc, this);
  m_pReceiveThread = std::thread(&DownloadThreads::ReceiveThreadProc, this);
}

DownloadThreads::~DownloadThreads() {
  // The receiver calls through the listener pointer inside ParseByte, so it must be joined before
  // the pointer is cleared.
  Stop();
  parser_.SetListener(nullptr);
}

void DownloadThreads::Stop() {
  // The flag goes up before the event, so a worker woken by it finds the stop request.
  stop_ = true;
  m_hFrameEvent.Set();
  if (m_pRequestThread.joinable()) m_pRequestThread.join();
  if (m_pReceiveThread.joinable()) m_pReceiveThread.join();
}

void DownloadThreads::Post(DownloadEvent::Kind kind, int value) {
  sink_.Post(DownloadEvent{kind, value, download_});
}

void DownloadThreads::FrameComplete(std::int32_t framesReceived) {
  m_hFrameEvent.Set();
  Post(DownloadEvent::Kind::Progress, framesReceived);
}

void DownloadThreads::SampleBufferFailed() {
  Post(DownloadEvent::Kind::Message, res::str::kMsgNewMemoryError);
}

void DownloadThreads::RequestThreadProc() {
  Link& link = exchanges_.GetLink();
  RequestEnd end = RequestEnd::Normal;
  std::uint32_t n = 0;
  const auto status = [this] { return parser_.m_nFrameStatus.load(); };
  if (status() != kStatusLastFrame) {
    while (!stop_) {
      // With 3 frames to read, n runs 0, 1, 2 and the loop ends here at 3, without waiting for the
      // last frame to arrive.
      if (status() == kStatusNoMoreFrames || n >= framesToRead_) break;
      m_hFrameEvent.Wait();
      if (stop_) break;
      const Link::RequestResult sent =
          link.SendFrameRequest(link.FrameRequest(static_cast<std::uint16_t>(n)));
      if (sent == Link::RequestResult::Failed) {
        end = RequestEnd::WriteFailed;
        break;
      }
      if (sent == Link::RequestResult::LinkDown) {
        end = RequestEnd::NotConnected;
        break;
      }
      ++n;
      if (status() == kStatusLastFrame) break;
    }
  }
  // A failed send ends this worker alone; the receiver goes on until its own end conditions or its
  // retry limit.
  if (!stop_ && end != RequestEnd::Normal) Post(DownloadEvent::Kind::Message, MessageFor(end));
}

// A total of 0 is met by 0 received frames, so such a download ends before its first read.
bool DownloadThreads::EndsDownload() const {
  const std::uint32_t status = parser_.m_nFrameStatus;
  return stop_ || status == kStatusLastFrame || status == kStatusNoMoreFrames ||
         static_cast<std::uint32_t>(parser_.nFramesReceived_) >= framesToRead_;
}

void DownloadThreads::ReceiveThreadProc() {
  using Clock = std::chrono::steady_clock;
  const auto interval = recordings::DeviceModelOf(recordings::g_deviceModel).pollInterval;
  std::array<std::uint8_t, kReceiveBufSize> buffer{};
  ReceiveEnd end = ReceiveEnd::Normal;
  int idle = 0;
  int retries = 0;
  parser_.nFramesReceived_ = 0;
  auto lastRead = Clock::now();
  while (!EndsDownload()) {
    std::this_thread::sleep_until(lastRead + interval);
    lastRead = Clock::now();
    const Link::DownloadRead read = exchanges_.GetLink().ReadDownload(buffer);
    if (read.linkDown) {
      end = ReceiveEnd::NotConnected;
      break;
    }
    // Tested before parsing, since a count above the buffer size would make the loop below read
    // past the array.
    if (read.count > kReceiveBufSize) {
      end = ReceiveEnd::Overflow;
      break;
    }
    if (read.count > 0) {
      idle = 0;
      for (std::size_t i = 0; i < read.count; ++i) parser_.ParseByte(buffer[i]);
      continue;
    }
    if (++idle > kIdleReadsBeforeResend) {
      // Indices start at 0, so the number of completed frames is the index awaited: after frames 0
      // to 4 the count is 5, and frame 5 is asked for.
      exchanges_.RequestFrame(static_cast<std::uint16_t>(parser_.nFramesReceived_));
      idle = 0;
      // Never reset during a download: the fourth idle time-out, counted
      // across all frames, ends it after its resend.
      if (++retries > kResendsBeforeTimeout) {
        end = ReceiveEnd::Timeout;
        break;
      }
    }
  }
  if (stop_) return;
  Post(DownloadEvent::Kind::Progress, static_cast<int>(framesToRead_));
  Post(DownloadEvent::Kind::Done, MessageFor(end));
}

}  // namespace device
