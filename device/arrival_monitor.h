// Hears serial devices arrive (udev "add" events of subsystem tty) on a
// thread of its own and reports each arrival through a callback. The
// callback runs on the monitor's thread, so a window queues it to its own
// thread rather than act in it; it must not destroy the monitor.
#pragma once

#include <functional>
#include <thread>

#include "device/udev_handles.h"
#include "platform/unique_fd.h"

namespace device {

class ArrivalMonitor {
 public:
  explicit ArrivalMonitor(std::function<void()> onArrival);
  // Wakes the thread and waits for it; no callback runs after this returns.
  ~ArrivalMonitor();
  ArrivalMonitor(const ArrivalMonitor&) = delete;
  ArrivalMonitor& operator=(const ArrivalMonitor&) = delete;

  // False when the system's device events cannot be heard here.
  bool Listening() const { return thread_.joinable(); }

 private:
  void Run();

  std::function<void()> onArrival_;
  platform::UniqueFd wake_;
  UdevPtr udev_;
  UdevMonitorPtr monitor_;
  std::thread thread_;
};

}  // namespace device
