#include "tools/oxisim/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "tools/oxisim/port_rate.h"

namespace oxisim {

Simulator::Simulator(std::shared_ptr<Device> device, Pty pty)
    : Simulator(std::move(device), pty.TakeMaster(), pty.TakeKeeper(), Link::kSerial) {}

Simulator::Simulator(std::shared_ptr<Device> device, UniqueFd socket)
    : Simulator(std::move(device), std::move(socket), UniqueFd(), Link::kBluetooth) {}

Simulator::Simulator(std::shared_ptr<Device> device, UniqueFd fd, UniqueFd keeper, Link link)
    : device_(std::move(device)), fd_(std::move(fd)), keeper_(std::move(keeper)), link_(link) {
  wake_.reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake_) throw std::system_error(errno, std::generic_category(), "eventfd");
  ::fcntl(fd_.get(), F_SETFL, ::fcntl(fd_.get(), F_GETFL) | O_NONBLOCK);
  thread_ = std::thread([this] { Run(); });
}

Simulator::~Simulator() {
  const std::uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(wake_.get(), &one, sizeof one);
  thread_.join();
}

unsigned Simulator::PortBaud() const {
  // On a pseudo-terminal the master sees the settings the host made on the
  // slave, so the device paces at the rate the host actually opened.
  return link_ == Link::kSerial ? PortRate(fd_.get()) : 0;
}

bool Simulator::Take() {
  std::uint8_t buf[4096];
  const ssize_t n = ::read(fd_.get(), buf, sizeof buf);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  if (n <= 0) return false;
  HostLog& log = device_->log();
  log.AddBytes(buf, static_cast<std::size_t>(n));
  for (ssize_t i = 0; i < n; ++i) {
    if (!assembler_.Feed(buf[i])) continue;
    const Packet& packet = assembler_.packet();
    log.AddPacket({std::chrono::steady_clock::now(), packet, PacketChecksumOk(packet), PortBaud()});
    pending_.push_back(packet);
  }
  return true;
}

bool Simulator::Sleep(std::chrono::microseconds d) {
  const auto until = std::chrono::steady_clock::now() + d;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now() + std::chrono::microseconds(999));
    if (left.count() <= 0) return true;
    // The host's packets are logged as they arrive, also while a reply waits.
    pollfd p[2] = {{wake_.get(), POLLIN, 0}, {fd_.get(), POLLIN, 0}};
    if (::poll(p, gone_ ? 1 : 2, static_cast<int>(left.count())) <= 0) continue;
    if (p[0].revents & POLLIN) return false;
    if (p[1].revents && !Take()) gone_ = true;
  }
}

bool Simulator::Write(const std::uint8_t* data, std::size_t n) {
  if (n == 0) return true;
  if (device_->pace()) {
    const unsigned port = PortBaud();
    const unsigned baud = port ? port : device_->WorkingBaud();
    // Ten bits a byte on the wire: start, eight data, stop.
    if (baud && !Sleep(std::chrono::microseconds(n * 10ULL * 1000000ULL / baud))) return false;
  }
  while (n > 0) {
    const ssize_t w = ::write(fd_.get(), data, n);
    if (w > 0) {
      data += w;
      n -= static_cast<std::size_t>(w);
      continue;
    }
    if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd p[2] = {{fd_.get(), POLLOUT | POLLIN, 0}, {wake_.get(), POLLIN, 0}};
    if (::poll(p, 2, -1) < 0 && errno != EINTR) return false;
    if (p[1].revents & POLLIN) return false;
    if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    if ((p[0].revents & POLLIN) && !Take()) return false;
  }
  return true;
}

bool Simulator::Send(const Reply& r) {
  if (!Sleep(r.delay)) return false;
  if (!Write(r.stray.data(), r.stray.size())) return false;
  const std::size_t pieces = std::min<std::size_t>(std::max(1, r.pieces), r.frame.size());
  std::size_t done = 0;
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::size_t end = r.frame.size() * (i + 1) / pieces;
    if (i > 0 && !Sleep(r.pieceGap)) return false;
    if (!Write(r.frame.data() + done, end - done)) return false;
    done = end;
  }
  if (r.after.empty()) return true;
  return Sleep(r.after_gap) && Write(r.after.data(), r.after.size());
}

void Simulator::CloseLink() {
  closed_ = true;  // before the host can see the hang-up
  if (link_ == Link::kBluetooth) ::shutdown(fd_.get(), SHUT_RDWR);
  fd_.reset();
  keeper_.reset();
}

void Simulator::Run() {
  if (Serve()) return;  // told to stop
  // The link is gone (the host hung up, a write failed, or a fault closed it):
  // nothing more to serve, only the stop to wait for.
  closed_ = true;
  pollfd w{wake_.get(), POLLIN, 0};
  while (::poll(&w, 1, -1) < 0 && errno == EINTR) {
  }
}

bool Simulator::Stopping() const {
  pollfd w{wake_.get(), POLLIN, 0};
  return ::poll(&w, 1, 0) > 0;
}

bool Simulator::Serve() {
  for (;;) {
    while (!pending_.empty()) {
      const Packet packet = pending_.front();
      pending_.pop_front();
      const std::optional<Reply> reply = device_->Handle(packet, link_);
      if (!reply) continue;
      if (!Send(*reply)) return Stopping();
      if (reply->closeLink) {
        // Closing a pseudo-terminal master discards what the slave has not
        // read yet; give the host a moment to take the last frame first.
        if (!Sleep(std::chrono::milliseconds(100))) return true;
        CloseLink();
        return false;
      }
    }
    if (gone_) return false;
    pollfd p[2] = {{fd_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (p[1].revents & POLLIN) return true;
    if (p[0].revents && !Take()) gone_ = true;
  }
}

}  // namespace oxisim
