// The two request-reply exchanges with which every connection starts (device
// information, record counts), the reply collection they share with the
// device commands, the input drain and the frame resend. They run on the
// calling thread, paced by fixed pauses and bounded numbers of reads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "device/link.h"
#include "device/pauses.h"
#include "device/protocol.h"

namespace device {

// Outcome of a device search, m_nConnectState.
inline constexpr int CONNECT_SYNC_ERROR = 0;  // a device answered, the counts exchange failed
inline constexpr int CONNECT_NO_DEVICE = 1;   // nothing answered the information exchange
inline constexpr int CONNECT_OK = 2;          // information and counts read, total above 0
inline constexpr int CONNECT_NO_DATA = 3;     // as CONNECT_OK with a total of 0

// The working baud rate of the last accepted device-information reply; the
// search reopens the port at it.
extern std::uint32_t g_deviceBaud;

using Reply = std::array<std::uint8_t, kReplySize>;

// Whoever owns the connection (the capture session): told when the counts
// were accepted and asked to end the connection.
class ConnectionOwner {
 public:
  // The end of every connection to the device (the capture dialog's).
  virtual void OnStop() = 0;
  // The counts were accepted: the progress bar's range is 0 .. `framesToRead`.
  virtual void CountsAccepted(int framesToRead) = 0;

 protected:
  ~ConnectionOwner() = default;
};

class DeviceExchanges {
 public:
  // The link is chosen here, once, from the link mode; everything given in
  // must outlive the object.
  DeviceExchanges(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses,
                  ConnectionOwner& owner);
  DeviceExchanges(const DeviceExchanges&) = delete;
  DeviceExchanges& operator=(const DeviceExchanges&) = delete;

  // CMD_DEVICE_INFO; true for an accepted reply with L = 30. An accepted
  // reply of another length still stores the model code and baud rate.
  bool ReadDeviceInfo();
  // CMD_RECORD_COUNTS; the outcome in m_nConnectState (CONNECT_OK or
  // CONNECT_SYNC_ERROR) and the count members. A rejected reply ends the
  // connection (OnStop).
  void RequestCounts();
  // Discards whatever the device still sends.
  void DrainInput();
  // Sends the request for frame `n` once; receiver worker.
  void RequestFrame(std::uint16_t n);
  // Up to kReplyReads reads, each followed by kReplyReadPause, into a cleared
  // `reply` until it is full; returns the number of bytes that came.
  std::size_t CollectReply(Reply& reply);

  // The end of every connection to the device: the owner's OnStop.
  void OnStop() { owner_.OnStop(); }

  Link& GetLink() { return *link_; }
  const Link& GetLink() const { return *link_; }
  Pauses& GetPauses() { return pauses_; }

  int m_nConnectState = CONNECT_SYNC_ERROR;
  int m_nFramesToRead = 0;
  int m_nSecondCount = 0;
  int m_nThirdCount = 0;
  int m_nTotalCount = 0;

 private:
  void ReadCountsReply(const Reply& reply);

  std::unique_ptr<Link> link_;
  Pauses& pauses_;
  ConnectionOwner& owner_;
};

}  // namespace device
