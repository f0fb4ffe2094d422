/*
 * Opens the descriptors a host connects through, a pseudo-terminal or a loopback TCP socket, and
 * hands them out as UniqueFd. Setup failures in Pty::Open and the TcpListener constructor throw
 * through Fail, while Accept and ConnectLocal report failure with an empty descriptor.
 */
#include "tools/oxisim/endpoints.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>

#include <cerrno>
#include <system_error>

namespace oxisim {
namespace {

// Reads errno, so call it straight after the failed call, before anything else can overwrite it.
[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Pty Pty::Open() {
  Pty pty;
  pty.master_.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!pty.master_) Fail("posix_openpt");
  // The slave cannot be opened until it has been granted and unlocked.
  if (::grantpt(pty.master()) != 0 || ::unlockpt(pty.master()) != 0) Fail("grantpt");
  char name[128];
  if (::ptsname_r(pty.master(), name, sizeof name) != 0) Fail("ptsname");
  std::string full = name;
  // Turns "/dev/pts/7" into "pts/7"; path() puts the prefix back.
  pty.name_ = full.rfind("/dev/", 0) == 0 ? full.substr(5) : full;
  pty.keeper_.reset(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!pty.keeper_) Fail("open pty slave");
  // Raw from the start: a cooked terminal would echo the device's own replies
  // back to it before the host has set the port up.
  termios t{};
  if (::tcgetattr(pty.keeper_.get(), &t) != 0) Fail("tcgetattr");
  ::cfmakeraw(&t);
  ::cfsetspeed(&t, B4800);
  if (::tcsetattr(pty.keeper_.get(), TCSANOW, &t) != 0) Fail("tcsetattr");
  return pty;
}

TcpListener::TcpListener(std::uint16_t port) {
  fd_.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd_) Fail("socket");
  int one = 1;
  ::setsockopt(fd_.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  if (::bind(fd_.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) Fail("bind");
  if (::listen(fd_.get(), 4) != 0) Fail("listen");
  // With port 0 the kernel chose the number at bind, so read it back.
  socklen_t len = sizeof a;
  if (::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&a), &len) != 0) Fail("getsockname");
  port_ = ntohs(a.sin_port);
}

UniqueFd TcpListener::Accept(std::chrono::milliseconds timeout, int wakeFd) {
  pollfd p[2] = {{fd_.get(), POLLIN, 0}, {wakeFd, POLLIN, 0}};
  // Without a wakeFd the second entry is left out and its revents stays 0. A readable wakeFd wins
  // over a waiting connection; a timeout of -1 waits without limit.
  const int n = ::poll(p, wakeFd >= 0 ? 2 : 1, static_cast<int>(timeout.count()));
  if (n <= 0 || (p[1].revents & POLLIN) || !(p[0].revents & POLLIN)) return {};
  return UniqueFd(::accept4(fd_.get(), nullptr, nullptr, SOCK_CLOEXEC));
}

UniqueFd ConnectLocal(std::uint16_t port) {
  UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) return {};
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return {};
  return fd;
}

}  // namespace oxisim
