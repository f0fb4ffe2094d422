#include "device/arrival_monitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "platform/unique_fd.h"

namespace device {
namespace {

using namespace std::chrono_literals;

class ArrivalCounter {
 public:
  void Arrived() {
    std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  int WaitForAtLeast(int n) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 5s, [&] { return count_ >= n; });
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// Asks the kernel to announce a device again, as if it had just arrived.
bool Announce(const char* action, const char* device = "/sys/class/tty/ttyS0") {
  platform::UniqueFd uevent(
      ::open((std::string(device) + "/uevent").c_str(), O_WRONLY | O_CLOEXEC));
  const std::string text = action;
  return uevent &&
         ::write(uevent.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

TEST(ArrivalMonitor, StartsListeningAndStopsWithoutAnEvent) {
  ArrivalCounter counter;
  {
    ArrivalMonitor monitor([&] { counter.Arrived(); });
    EXPECT_TRUE(monitor.Listening());
  }  // the destructor must wake the thread that waits for events
  EXPECT_EQ(counter.WaitForAtLeast(0), 0);
}

TEST(ArrivalMonitor, ReportsAnAddOfATtyAndIgnoresOtherActionsAndDevices) {
  ArrivalCounter counter;
  ArrivalMonitor monitor([&] { counter.Arrived(); });
  ASSERT_TRUE(monitor.Listening());
  if (!Announce("change")) GTEST_SKIP() << "this machine does not let the test announce a tty";
  Announce("add", "/sys/class/mem/null");  // not a serial device
  ASSERT_TRUE(Announce("add"));
  // Events come in order: once the tty's add is heard, those before it were seen too.
  EXPECT_EQ(counter.WaitForAtLeast(1), 1);
}

}  // namespace
}  // namespace device
