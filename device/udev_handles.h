// Owners for libudev's reference-counted handles, so every path through the
// enumeration and the monitor drops exactly the references it took.
#pragma once

#include <libudev.h>

#include <memory>

namespace device {

template <typename T, T* (*Unref)(T*)>
struct UdevUnref {
  void operator()(T* p) const { Unref(p); }
};

using UdevPtr = std::unique_ptr<udev, UdevUnref<udev, udev_unref>>;
using UdevEnumeratePtr =
    std::unique_ptr<udev_enumerate, UdevUnref<udev_enumerate, udev_enumerate_unref>>;
using UdevDevicePtr = std::unique_ptr<udev_device, UdevUnref<udev_device, udev_device_unref>>;
using UdevMonitorPtr = std::unique_ptr<udev_monitor, UdevUnref<udev_monitor, udev_monitor_unref>>;

}  // namespace device
