#include "ui/app/device_arrival.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// A desktop runs udevd and its events come from the "udev" source; where no
// udev daemon runs (/run/udev absent) only the kernel's own events arrive.
const char* EventSource() {
  struct stat st {};
  return ::stat("/run/udev", &st) == 0 ? "udev" : "kernel";
}

}  // namespace

DeviceArrivalMonitor::DeviceArrivalMonitor(std::function<void()> onArrival)
    : onArrival_(std::move(onArrival)) {
  stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  udev_ = udev_new();
  if (stopFd_ < 0 || !udev_) return;
  monitor_ = udev_monitor_new_from_netlink(udev_, EventSource());
  if (!monitor_ || udev_monitor_enable_receiving(monitor_) < 0) return;
  thread_ = std::thread(&DeviceArrivalMonitor::Run, this, monitor_);
}

DeviceArrivalMonitor::~DeviceArrivalMonitor() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopFd_, &one, sizeof one);
    thread_.join();
  }
  if (monitor_) udev_monitor_unref(monitor_);
  if (udev_) udev_unref(udev_);
  if (stopFd_ >= 0) ::close(stopFd_);
}

void DeviceArrivalMonitor::Run(udev_monitor* monitor) {
  pollfd fds[2] = {{udev_monitor_get_fd(monitor), POLLIN, 0}, {stopFd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents & POLLIN) return;
    if (!(fds[0].revents & POLLIN)) continue;
    std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
        udev_monitor_receive_device(monitor), &udev_device_unref);
    if (!device) continue;
    // Any arrival counts; what kind of device it is does not matter.
    const char* action = udev_device_get_action(device.get());
    if (action && std::strcmp(action, "add") == 0) onArrival_();
  }
}

}  // namespace app
