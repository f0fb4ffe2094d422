#include "device/arrival_monitor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

namespace device {
namespace {

// Where udevd runs (every desktop) its processed events come from the
// "udev" source and the kernel's raw ones are not meant for programs; where
// it does not (/run/udev absent) the kernel's are all there is.
const char* EventSource() { return ::access("/run/udev", F_OK) == 0 ? "udev" : "kernel"; }

}  // namespace

ArrivalMonitor::ArrivalMonitor(std::function<void()> onArrival)
    : onArrival_(std::move(onArrival)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      udev_(udev_new()) {
  if (!wake_ || !udev_) return;
  monitor_.reset(udev_monitor_new_from_netlink(udev_.get(), EventSource()));
  if (!monitor_ ||
      udev_monitor_filter_add_match_subsystem_devtype(monitor_.get(), "tty", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor_.get()) < 0)
    return;
  thread_ = std::thread(&ArrivalMonitor::Run, this);
}

ArrivalMonitor::~ArrivalMonitor() {
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  while (::write(wake_.get(), &one, sizeof one) < 0 && errno == EINTR) {
  }
  thread_.join();
}

void ArrivalMonitor::Run() {
  pollfd fds[2] = {{wake_.get(), POLLIN, 0}, {udev_monitor_get_fd(monitor_.get()), POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents) return;
    if (fds[1].revents & (POLLERR | POLLNVAL)) return;
    if (!(fds[1].revents & POLLIN)) continue;
    const UdevDevicePtr device(udev_monitor_receive_device(monitor_.get()));
    if (!device) continue;
    const char* action = udev_device_get_action(device.get());
    if (action && std::string_view(action) == "add") onArrival_();
  }
}

}  // namespace device
