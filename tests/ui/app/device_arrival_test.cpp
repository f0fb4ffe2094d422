#include "ui/app/device_arrival.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DeviceArrivalMonitor, StopsCleanlyWithNothingHeard) {
  std::atomic<int> heard{0};
  { app::DeviceArrivalMonitor monitor([&] { ++heard; }); }
  EXPECT_EQ(heard.load(), 0);
}

// The kernel announces a device again when "add" is written to its uevent
// file. That needs root, and it is only harmless where no udev daemon acts on it.
TEST(DeviceArrivalMonitor, ReportsAnAddEvent) {
  struct stat st {};
  const char* uevent = "/sys/class/tty/ttyS0/uevent";
  if (::geteuid() != 0 || ::stat("/run/udev", &st) == 0 || ::access(uevent, W_OK) != 0)
    GTEST_SKIP() << "needs root, no udev daemon and " << uevent;
  std::atomic<int> heard{0};
  app::DeviceArrivalMonitor monitor([&] { ++heard; });
  ASSERT_TRUE(monitor.Listening());
  std::ofstream(uevent) << "add";
  for (int i = 0; i < 200 && heard.load() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(heard.load(), 1);
}

}  // namespace
