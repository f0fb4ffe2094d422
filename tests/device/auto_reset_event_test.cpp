// The event that paces the frame requests: one waiter through per Set, a Set
// kept until someone waits, and a waiting thread woken by a Set.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/auto_reset_event.h"

namespace {

using namespace std::chrono_literals;

TEST(AutoResetEvent, OneSetLetsOneWaitThrough) {
  platform::AutoResetEvent event;
  EXPECT_FALSE(event.WaitFor(1ms));
  event.Set();
  event.Set();  // not counted twice
  EXPECT_TRUE(event.WaitFor(0ms));
  EXPECT_FALSE(event.WaitFor(1ms));
}

TEST(AutoResetEvent, SetWakesAWaitingThread) {
  platform::AutoResetEvent event;
  platform::AutoResetEvent started;
  bool woken = false;
  std::thread waiter([&] {
    started.Set();
    event.Wait();
    woken = true;
  });
  ASSERT_TRUE(started.WaitFor(10s));
  event.Set();
  waiter.join();
  EXPECT_TRUE(woken);
  EXPECT_FALSE(event.WaitFor(1ms));
}

}  // namespace
