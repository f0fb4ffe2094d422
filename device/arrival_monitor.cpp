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
    : m_onArrival(std::move(onArrival)),
      m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_udev(udev_new()) {
  if (!m_wake || !m_udev) return;
  m_monitor.reset(udev_monitor_new_from_netlink(m_udev.get(), EventSource()));
  if (!m_monitor ||
      udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "tty", nullptr) < 0 ||
      udev_monitor_enable_receiving(m_monitor.get()) < 0)
    return;
  m_thread = std::thread(&ArrivalMonitor::Run, this);
}

ArrivalMonitor::~ArrivalMonitor() {
  if (!m_thread.joinable()) return;
  const std::uint64_t one = 1;
  while (::write(m_wake.get(), &one, sizeof one) < 0 && errno == EINTR) {
  }
  m_thread.join();
}

void ArrivalMonitor::Run() {
  pollfd fds[2] = {{m_wake.get(), POLLIN, 0}, {udev_monitor_get_fd(m_monitor.get()), POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents) return;
    if (fds[1].revents & (POLLERR | POLLNVAL)) return;
    if (!(fds[1].revents & POLLIN)) continue;
    const UdevDevicePtr device(udev_monitor_receive_device(m_monitor.get()));
    if (!device) continue;
    const char* action = udev_device_get_action(device.get());
    if (action && std::string_view(action) == "add") m_onArrival();
  }
}

}  // namespace device
