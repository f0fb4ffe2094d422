// Hears device arrivals from the system (the udev "add" events) on a thread
// of its own and reports each one through a callback, which runs on that
// thread: the callback queues the event to the user-interface thread.
#pragma once

#include <functional>
#include <thread>

struct udev;
struct udev_monitor;

namespace app {

class DeviceArrivalMonitor {
 public:
  explicit DeviceArrivalMonitor(std::function<void()> onArrival);
  // Stops the thread and waits for it.
  ~DeviceArrivalMonitor();
  DeviceArrivalMonitor(const DeviceArrivalMonitor&) = delete;
  DeviceArrivalMonitor& operator=(const DeviceArrivalMonitor&) = delete;

  // False when the system's device events cannot be heard here.
  bool Listening() const { return thread_.joinable(); }

 private:
  void Run(udev_monitor* monitor);

  std::function<void()> onArrival_;
  int stopFd_ = -1;
  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  std::thread thread_;
};

}  // namespace app
