// The one data connection of the library: the transport's socket and how to
// reach the chosen device again. A send and a receive may run at the same
// time on two threads; choosing or reconnecting waits for both to finish.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>

#include "platform/unique_fd.h"

namespace bluetoothio {

// Opens a fresh connected, non-blocking stream socket to the chosen device,
// or an empty holder.
using Connector = std::function<platform::UniqueFd()>;

class Link {
 public:
  // Makes `connect` the way to the device and connects through it.
  bool Choose(Connector connect);
  // Keeps a working connection; otherwise connects again to the chosen device.
  bool Reconnect();
  // Drops the connection and forgets the device.
  void Forget();

  bool IsConnected() const;
  // All `length` bytes within the send bound, or false.
  bool Send(const std::uint8_t* data, int length);
  // Bytes received within `waitMs` of the call (see WSABT_RecvData); -1 when
  // the link cannot carry data.
  int Recv(std::uint8_t* buffer, int maxLength, int waitMs);

 private:
  bool ConnectLocked();
  bool HealthyLocked() const;

  mutable std::shared_mutex mutex_;  // exclusive to change fd_, connect_
  Connector connect_;
  platform::UniqueFd fd_;
  std::atomic<bool> broken_{false};  // the peer closed or the socket failed
  std::mutex sendMutex_;             // one sender at a time: packets never interleave
};

}  // namespace bluetoothio
