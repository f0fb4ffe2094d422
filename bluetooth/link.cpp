/*
 * Carries bytes over one non-blocking stream socket and reopens it through a stored connector.
 * Choose, Reconnect and Forget hold mutex_ exclusively while Send, Recv and IsConnected share it,
 * so the descriptor cannot change under a running transfer. Send and Recv try the socket first and
 * poll only when it would block, up to a deadline. A socket error or the peer's close sets
 * broken_, and transfers then fail at once until ConnectLocked clears it.
 */
#include "bluetooth/link.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

namespace bluetoothio {
namespace {

using Clock = std::chrono::steady_clock;

// A 6-byte command packet leaves at once on a working link; a peer that
// takes no bytes for this long is not going to.
constexpr std::chrono::milliseconds kSendBound{1000};

// Returns the events that are ready, 0 on time-out, and POLLERR when poll itself fails, so callers
// need to test only one mask.
int PollOne(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  for (;;) {
    const int r = ::poll(&p, 1, timeoutMs);
    if (r >= 0) return r > 0 ? p.revents : 0;
    if (errno != EINTR) return POLLERR;
  }
}

}  // namespace

bool Link::Choose(Connector connect) {
  std::unique_lock lock(mutex_);
  connect_ = std::move(connect);
  return ConnectLocked();
}

bool Link::Reconnect() {
  std::unique_lock lock(mutex_);
  if (HealthyLocked()) return true;
  return ConnectLocked();
}

void Link::Forget() {
  std::unique_lock lock(mutex_);
  // With the connector gone too, a later Reconnect returns false instead of trying the dropped
  // device.
  connect_ = nullptr;
  fd_.reset();
}

// The caller holds mutex_ exclusively; it is not recursive, so this must not lock it again.
bool Link::ConnectLocked() {
  fd_.reset();
  // The mark belongs to the old socket; left set, it would make the new one look dead.
  broken_ = false;
  if (connect_) fd_ = connect_();
  return fd_.valid();
}

// Connected, and the peer has neither closed nor failed; bytes that arrived
// before a close still count, so the reader gets them.
bool Link::HealthyLocked() const {
  if (!fd_ || broken_) return false;
  const int events = PollOne(fd_.get(), POLLIN | POLLRDHUP, 0);
  if (events & (POLLERR | POLLNVAL)) return false;
  if (!(events & (POLLHUP | POLLRDHUP))) return true;
  int queued = 0;
  return ::ioctl(fd_.get(), FIONREAD, &queued) == 0 && queued > 0;
}

bool Link::IsConnected() const {
  std::shared_lock lock(mutex_);
  return HealthyLocked();
}

bool Link::Send(const std::uint8_t* data, int length) {
  if (!data || length < 0) return false;
  std::shared_lock lock(mutex_);
  std::lock_guard sending(sendMutex_);
  if (!fd_ || broken_) return false;
  const auto deadline = Clock::now() + kSendBound;
  int sent = 0;
  while (sent < length) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // by default ends the process.
    const ssize_t n = ::send(fd_.get(), data + sent, static_cast<std::size_t>(length - sent),
                             MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      // The socket may take only a part: if 4 of 6 bytes go, the next round sends 2 from data + 4.
      sent += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      broken_ = true;
      return false;
    }
    // Rounded up, as 0.4 ms cut to 0 would give up before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (PollOne(fd_.get(), POLLOUT, static_cast<int>(left.count())) & (POLLERR | POLLHUP)) {
      broken_ = true;
      return false;
    }
  }
  return true;
}

int Link::Recv(std::uint8_t* buffer, int maxLength, int waitMs) {
  if (!buffer || maxLength <= 0) return -1;
  std::shared_lock lock(mutex_);
  if (!fd_ || broken_) return -1;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs);
  for (;;) {
    // Reading comes before the clock is checked, so a wait of 0 still returns bytes already
    // queued.
    const ssize_t n = ::recv(fd_.get(), buffer, static_cast<std::size_t>(maxLength), MSG_DONTWAIT);
    if (n > 0) return static_cast<int>(n);
    if (n == 0) {  // the peer closed and everything it sent has been read
      broken_ = true;
      return -1;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) {
      broken_ = true;
      return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return 0;
    // The result is not needed: the next recv tells data, a close and an error apart.
    PollOne(fd_.get(), POLLIN | POLLRDHUP, static_cast<int>(left.count()));
  }
}

}  // namespace bluetoothio
