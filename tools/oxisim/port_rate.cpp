#include "tools/oxisim/port_rate.h"

// Only these two: <asm/termbits.h> redefines what <termios.h> declares.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace oxisim {

unsigned PortRate(int fd) {
  // The kernel keeps the rate in c_ospeed for either way of setting it.
  struct termios2 t {};
  if (::ioctl(fd, TCGETS2, &t) != 0) return 0;
  return t.c_ospeed;
}

}  // namespace oxisim
