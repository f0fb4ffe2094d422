// A DownloadSink that keeps the workers' events in order for a thread that
// takes them one at a time: for tests and programs without a window toolkit.
// (The capture window queues them to its own event loop instead.)
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "device/download.h"

namespace device {

class DownloadEventQueue final : public DownloadSink {
 public:
  void Post(const DownloadEvent& event) override {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(event);
    }
    cv_.notify_one();
  }

  // The oldest event, waiting at most `timeout` for one.
  std::optional<DownloadEvent> WaitNext(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, timeout, [this] { return !events_.empty(); })) return std::nullopt;
    const DownloadEvent event = events_.front();
    events_.pop_front();
    return event;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<DownloadEvent> events_;
};

}  // namespace device
