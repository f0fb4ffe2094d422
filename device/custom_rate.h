// Line rates outside the termios table (14400, 28800, 56000, 128000, 256000
// and any other the device reports), set through the kernel's termios2
// interface. Its header clashes with <termios.h>, so it has a file of its own.
#pragma once

#include <cstdint>

namespace device {

// Sets input and output rate of the open tty `fd` to exactly `baud` and leaves
// every other setting as it is. False when the driver refuses the rate or
// reports another one afterwards: a neighbouring rate would garble every byte.
bool SetCustomRate(int fd, std::uint32_t baud);

}  // namespace device
