// The fixed pauses of the exchanges on the calling thread. The program sleeps
// for real; tests note the pauses asked for and go on at once.
#pragma once

#include <chrono>
#include <thread>

namespace device {

class Pauses {
 public:
  virtual ~Pauses() = default;
  virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

class RealPauses final : public Pauses {
 public:
  void Sleep(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace device
