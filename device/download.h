// The two download workers: the request worker asks for one data frame at a
// time, the receiver polls the link, feeds every byte to the frame parser and
// resends the awaited request when the device stays quiet. The parser's end
// of each frame releases the next request through an auto-reset event, so at
// most one request is outstanding.
//
// The workers show nothing. What the window must learn (progress, messages,
// the end) goes to a DownloadSink as events that the sink must queue to the
// user-interface thread without waiting for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "device/exchanges.h"
#include "device/frame_parser.h"
#include "platform/auto_reset_event.h"

namespace device {

struct DownloadEvent {
  enum class Kind {
    Progress,  // value: frames received so far (WM_DOWNLOAD_PROGRESS)
    Message,   // value: string ID to show when it arrives (133, 124, 125)
    Done,      // value: string ID to show before the IDs are listed, or 0
               // (WM_DOWNLOAD_DONE, the receiver's last act)
  };
  Kind kind;
  int value;
  int download;  // which download of the dialog sent it (1, 2, ...)
};

class DownloadSink {
 public:
  virtual ~DownloadSink() = default;
  // Called on a worker thread; must queue, never wait for the user interface.
  virtual void Post(const DownloadEvent& event) = 0;
};

// End codes of the request worker and of the receiver.
enum class RequestEnd { Normal = 0, WriteFailed = 1, NotConnected = 2 };
enum class ReceiveEnd { Normal = 0, NotConnected = 1, Timeout = 2, Overflow = 5 };
int MessageFor(RequestEnd end);  // string ID, 0 for Normal
int MessageFor(ReceiveEnd end);

// One download: both workers run from construction until they end or Stop.
// The destructor stops them, so no worker outlives the object.
class DownloadThreads final : private FrameListener {
 public:
  // The parser, the exchanges (their link) and the sink must outlive the
  // object. m_nFramesToRead is read now; g_deviceModel (the frame index's
  // byte order) is only read while the workers run.
  DownloadThreads(DeviceExchanges& exchanges, FrameParser& parser, DownloadSink& sink,
                  int download);
  ~DownloadThreads();
  DownloadThreads(const DownloadThreads&) = delete;
  DownloadThreads& operator=(const DownloadThreads&) = delete;

  // Cooperative end: both loops test the stop request in every pass; the
  // event is set so a waiting request worker wakes; then both are joined.
  // A worker that ends this way reports nothing.
  void Stop();

 private:
  void RequestThreadProc();
  void ReceiveThreadProc();
  bool EndsDownload() const;
  void FrameComplete(std::int32_t framesReceived) override;
  void SampleBufferFailed() override;
  void Post(DownloadEvent::Kind kind, int value);

  DeviceExchanges& exchanges_;
  FrameParser& parser_;
  DownloadSink& sink_;
  const int download_;
  const std::uint32_t framesToRead_;
  std::atomic<bool> stop_{false};
  platform::AutoResetEvent m_hFrameEvent;
  std::thread m_pRequestThread;
  std::thread m_pReceiveThread;
};

}  // namespace device
