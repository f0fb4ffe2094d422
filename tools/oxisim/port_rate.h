// The rate the host set on the pseudo-terminal, whatever it is: a rate from
// the termios table or a custom one set through termios2.
#pragma once

namespace oxisim {

// The output rate of the tty behind `fd` (the master sees the slave's
// settings); 0 when it cannot be read.
unsigned PortRate(int fd);

}  // namespace oxisim
