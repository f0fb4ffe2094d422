#include "tests/device/line_rate.h"

// Only these two: <asm/termbits.h> redefines what <termios.h> declares.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace testdevice {

LineRates ReadLineRates(int fd) {
  struct termios2 t {};
  if (::ioctl(fd, TCGETS2, &t) != 0) return {};
  return {t.c_ispeed, t.c_ospeed, (t.c_cflag & CBAUD) == BOTHER};
}

}  // namespace testdevice
