#include "device/custom_rate.h"

// Only these two: <asm/termbits.h> redefines what <termios.h> declares.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace device {

bool SetCustomRate(int fd, std::uint32_t baud) {
  struct termios2 tio {};
  if (::ioctl(fd, TCGETS2, &tio) != 0) return false;
  tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  tio.c_ispeed = baud;
  tio.c_ospeed = baud;
  if (::ioctl(fd, TCSETS2, &tio) != 0) return false;
  // A driver may take the call and round the rate to one it can make.
  struct termios2 now {};
  if (::ioctl(fd, TCGETS2, &now) != 0) return false;
  return now.c_ospeed == baud && now.c_ispeed == baud;
}

}  // namespace device
