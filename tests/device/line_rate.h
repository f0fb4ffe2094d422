// The rates a tty holds as the kernel keeps them, for rates in the termios
// table and custom ones alike.
#pragma once

#include <cstdint>

namespace testdevice {

struct LineRates {
  std::uint32_t in = 0, out = 0;
  bool custom = false;  // set through termios2 rather than a table rate
};
// Zeroes when the tty cannot be asked.
LineRates ReadLineRates(int fd);

}  // namespace testdevice
