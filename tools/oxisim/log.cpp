/*
 * Keeps a mutex-guarded record of the host's bytes and packets; readers get copies, and AddPacket
 * wakes threads blocked in WaitFor.
 */
#include "tools/oxisim/log.h"

namespace oxisim {

void HostLog::AddBytes(const std::uint8_t* data, std::size_t n) {
  std::lock_guard lock(mu_);
  raw_.insert(raw_.end(), data, data + n);
}

void HostLog::AddPacket(const LoggedPacket& p) {
  {
    std::lock_guard lock(mu_);
    packets_.push_back(p);
  }
  cv_.notify_all();
}

std::vector<LoggedPacket> HostLog::Packets() const {
  std::lock_guard lock(mu_);
  return packets_;
}

std::vector<std::uint8_t> HostLog::RawBytes() const {
  std::lock_guard lock(mu_);
  return raw_;
}

// Needs mu_ held; command 0 matches every packet.
std::size_t HostLog::CountLocked(std::uint8_t command) const {
  std::size_t n = 0;
  for (const LoggedPacket& p : packets_)
    if (command == 0 || p.command() == command) ++n;
  return n;
}

std::size_t HostLog::Count(std::uint8_t command) const {
  std::lock_guard lock(mu_);
  return CountLocked(command);
}

bool HostLog::WaitFor(std::uint8_t command, std::size_t n,
                      std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mu_);
  // The wait releases mu_ so AddPacket can get in, and the count is taken again on each wake-up,
  // so spurious ones do no harm. Packets logged earlier count too.
  return cv_.wait_for(lock, timeout, [&] { return CountLocked(command) >= n; });
}

void HostLog::Clear() {
  std::lock_guard lock(mu_);
  packets_.clear();
  raw_.clear();
}

}  // namespace oxisim
