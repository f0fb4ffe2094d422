/*
 * Asks the device for its information and its record counts: send, pause, collect, and ask once
 * more if nothing came. ReadDeviceInfo leaves model and baud rate in globals, while RequestCounts
 * leaves its outcome in m_nConnectState and, on success, hands the frame total to the owner. Both
 * share CollectReply and the one link chosen at construction.
 */
#include "device/exchanges.h"

#include "platform/messages.h"
#include "recordings/model.h"
#include "res/ids.h"

namespace device {

std::uint32_t g_deviceBaud = 0;

DeviceExchanges::DeviceExchanges(SerialPort& com, BluetoothLibrary& bluetooth, Pauses& pauses,
                                 ConnectionOwner& owner)
    : link_(ChooseLink(com, bluetooth)), pauses_(pauses), owner_(owner) {}

std::size_t DeviceExchanges::CollectReply(Reply& reply) {
  reply.fill(0);
  std::size_t filled = 0;
  // A pause follows even an empty read, giving a reply that arrives in pieces time to grow; each
  // read continues at the fill the last one left.
  for (int read = 0; read < kReplyReads && filled < kReplySize; ++read) {
    filled = link_->ReadReply(reply, filled);
    pauses_.Sleep(kReplyReadPause);
  }
  return filled;
}

bool DeviceExchanges::ReadDeviceInfo() {
  const Packet request = MakePacket(CMD_DEVICE_INFO, 0, 0);
  if (!link_->SendAskingFirst(request)) return false;
  pauses_.Sleep(kDeviceInfoWait);
  Reply reply;
  // Only complete silence earns a second request; a partial reply goes straight to the check.
  if (CollectReply(reply) == 0) {
    if (!link_->Send(request)) return false;
    pauses_.Sleep(kDeviceInfoWait);
    CollectReply(reply);
  }
  if (!IsDeviceInfoReply(reply)) return false;
  recordings::g_deviceModel = platform::LoadBe16(&reply[kInfoModelPos]);
  g_deviceBaud = platform::LoadBe32(&reply[kInfoBaudPos]);
  return platform::LoadBe16(&reply[kFrameLengthPos]) == kDeviceInfoLength;
}

void DeviceExchanges::RequestCounts() {
  // Leftover bytes of an earlier exchange would otherwise stand at the front of the counts reply.
  DrainInput();
  const Packet request = MakePacket(CMD_RECORD_COUNTS, 0, 0);
  if (!link_->SendAskingFirst(request)) {
    m_nConnectState = CONNECT_SYNC_ERROR;
    return;
  }
  pauses_.Sleep(kCountsWait);
  Reply reply;
  if (CollectReply(reply) == 0) {
    if (!link_->Send(request)) {
      platform::MessageBoxId(res::str::kMsgWriteFailed);
      m_nConnectState = CONNECT_SYNC_ERROR;
      // On the serial link the error state is provisional: a late reply that passes the check
      // still turns it into CONNECT_OK.
      if (!link_->ListensAfterFailedResend()) return;
    }
    pauses_.Sleep(kCountsWait);
    CollectReply(reply);
  }
  ReadCountsReply(reply);
}

void DeviceExchanges::ReadCountsReply(const Reply& reply) {
  if (!IsCountsReply(reply)) {
    m_nConnectState = CONNECT_SYNC_ERROR;
    OnStop();
    return;
  }
  m_nFramesToRead = platform::LoadBe16(&reply[kCountsFramesPos]);
  m_nSecondCount = platform::LoadBe16(&reply[kCountsSecondPos]);
  m_nThirdCount = platform::LoadBe16(&reply[kCountsThirdPos]);
  // Counts of 120, 30 and 0 give 150. A total of 0 also ends in CONNECT_OK here.
  m_nTotalCount = m_nFramesToRead + m_nSecondCount + m_nThirdCount;
  owner_.CountsAccepted(m_nFramesToRead);
  m_nConnectState = CONNECT_OK;
}

void DeviceExchanges::DrainInput() { link_->Drain(); }

void DeviceExchanges::RequestFrame(std::uint16_t n) { link_->SendIfUp(link_->FrameRequest(n)); }

}  // namespace device
