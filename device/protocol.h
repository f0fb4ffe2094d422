// The oximeter's wire format. Every number the host and the device agree on
// is named here once: the six-byte command packets the host sends, the
// framed messages the device answers with, the status words that end a
// download or acknowledge a command, the sizes that bound every buffer, and
// the pauses and read counts with which each exchange is paced.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bytes.h"
#include "recordings/model.h"

namespace device {

// ---------------------------------------------------------------------------
// Command packet, host to device: 0x55 0xAA, command, P1, P2, checksum
// (command + P1 + P2) modulo 256.
inline constexpr std::uint8_t kSyncByte0 = 0x55;
inline constexpr std::uint8_t kSyncByte1 = 0xAA;
inline constexpr std::size_t kPacketSize = 6;

inline constexpr std::uint8_t CMD_DEVICE_INFO = 0xFD;    // P1 = P2 = 0
inline constexpr std::uint8_t CMD_RECORD_COUNTS = 0xFE;  // P1 = P2 = 0
inline constexpr std::uint8_t CMD_READ_FRAME = 0xFA;     // frame index, high byte first
                                                         // unless the model swaps it
inline constexpr std::uint8_t CMD_STOP = 0xF3;           // P1 = P2 = 0, sent twice
inline constexpr std::uint8_t CMD_DELETE_DATA = 0xF4;    // type << 4 | ID bits 8-11, ID bits 0-7
inline constexpr std::uint8_t CMD_SET_TIME_1 = 0xF7;     // bytes 0 and 1 of the packed time
inline constexpr std::uint8_t CMD_SET_TIME_2 = 0xF8;     // bytes 2 and 3

// Data types of CMD_DELETE_DATA.
inline constexpr int DELETE_TYPE_ALL = 0;
inline constexpr int DELETE_TYPE_SPO2_PR = 1;

// ---------------------------------------------------------------------------
// Device frame, device to host: 0x55 0xAA, flags, status word S (big-endian),
// payload length L (big-endian), L payload bytes, one trailer byte.
inline constexpr std::size_t kFrameFlagsPos = 2;
inline constexpr std::size_t kFrameStatusPos = 3;
inline constexpr std::size_t kFrameLengthPos = 5;
inline constexpr std::size_t kFramePayloadPos = 7;
inline constexpr std::size_t kFrameOverhead = 8;  // header and trailer around L
// Bits 0 and 1 of the flags byte are 0 in the information and counts replies.
inline constexpr std::uint8_t kReplyFlagsMustBeClear = 0x03;

// Status words. A data frame with one of the first two ends the download.
inline constexpr std::uint32_t kStatusLastFrame = 0xFFFE;
inline constexpr std::uint32_t kStatusNoMoreFrames = 0xFFFC;
inline constexpr std::uint32_t kStatusTimeSetAck = 0xFFF9;  // CMD_SET_TIME_1 and _2
inline constexpr std::uint32_t kStatusDeleteAck = 0xFFFA;   // CMD_DELETE_DATA
// The information reply carries 0xFF in byte 3 or 4, the counts reply 0xFF in
// byte 3 or 0xFE in byte 4.
inline constexpr std::uint8_t kInfoReplyMark = 0xFF;
inline constexpr std::uint8_t kCountsReplyMarkHigh = 0xFF;
inline constexpr std::uint8_t kCountsReplyMarkLow = 0xFE;

// Device-information reply: L = 30, model code at 7 (16 bits), working baud
// rate at 9 (32 bits), both big-endian.
inline constexpr std::uint16_t kDeviceInfoLength = 30;
inline constexpr std::size_t kInfoModelPos = 7;
inline constexpr std::size_t kInfoBaudPos = 9;
// Record-count reply: three 16-bit big-endian counts; only the first is the
// number of data frames to download.
inline constexpr std::size_t kCountsFramesPos = 9;
inline constexpr std::size_t kCountsSecondPos = 13;
inline constexpr std::size_t kCountsThirdPos = 17;

// Data frame payload: whole 8-byte groups, one sample each.
inline constexpr std::size_t kGroupSize = 8;

// ---------------------------------------------------------------------------
// Limits.
inline constexpr std::size_t kFrameBufSize = 4200;      // m_frameBuf
inline constexpr std::uint16_t kMaxFrameLength = 4192;  // largest L that fits it
inline constexpr std::size_t kReplySize = 38;           // reply buffer; the rest is dropped
inline constexpr int kReplyReads = 6;                   // reads of one reply collection
inline constexpr std::size_t kReceiveBufSize = 4200;    // one read of the download
inline constexpr int kIdleReadsBeforeResend = 50;       // the 51st empty read resends
inline constexpr int kResendsBeforeTimeout = 3;         // the 4th resend ends the download
inline constexpr int kDeleteAckReads = 11;              // reads while waiting for 0xFFFA
// Bytes the input drain discards at most, so a device that never stops
// talking cannot hold the user interface for ever (about 15 full frames).
inline constexpr std::size_t kDrainLimit = 64 * 1024;
static_assert(kMaxFrameLength + kFrameOverhead == kFrameBufSize);
static_assert(kDeviceInfoLength + kFrameOverhead == kReplySize);

// ---------------------------------------------------------------------------
// Baud rates and Bluetooth wait values.
inline constexpr std::uint32_t kHandshakeBaud = 4800;  // every probe starts here
inline constexpr int kBtReplyWait = 3;      // WSABT_RecvData wait, reply collection and drain
inline constexpr int kBtDownloadWait = 50;  // WSABT_RecvData wait, download receiver

// ---------------------------------------------------------------------------
// Pauses on the calling thread.
using std::chrono::milliseconds;
inline constexpr milliseconds kReplyReadPause{10};       // after each read of a reply
inline constexpr milliseconds kDeviceInfoWait{200};      // CMD_DEVICE_INFO sent -> first read
inline constexpr milliseconds kCountsWait{500};          // CMD_RECORD_COUNTS sent -> first read
inline constexpr milliseconds kBtConnectPause{100};      // ConnectSocket -> CMD_DEVICE_INFO
inline constexpr milliseconds kStartDownloadPause{500};  // counts accepted -> download starts
inline constexpr milliseconds kStopFirstPause{500};      // workers ended -> first CMD_STOP
inline constexpr milliseconds kStopRepeatPause{500};     // first -> second CMD_STOP
inline constexpr milliseconds kStopDrainPause{100};      // second CMD_STOP -> drain
inline constexpr milliseconds kSetTimeAckPause{100};     // CMD_SET_TIME_n sent -> first read
inline constexpr milliseconds kDeleteAckPause{1000};     // after each read of the delete ack

// Candidate port names of the numbered scan: "COM1" to "COM255".
inline constexpr int kScanFirst = 1;
inline constexpr int kScanLast = 255;

// ---------------------------------------------------------------------------
using Packet = std::array<std::uint8_t, kPacketSize>;

Packet MakePacket(std::uint8_t command, std::uint8_t p1, std::uint8_t p2);
// CMD_READ_FRAME for frame `index`; `lowByteFirst` for the models that take
// the index the other way round on the serial link.
Packet MakeFrameRequest(std::uint16_t index, bool lowByteFirst);
// CMD_DELETE_DATA for `userId` (0 = all users) and `dataType`.
Packet MakeDeleteRequest(int userId, int dataType);

// One 8-byte group as it arrives; `reversed` for the models that send each
// group byte-reversed. The record's id is 0 for an empty group.
recordings::SampleRecord DecodeGroup(std::span<const std::uint8_t, kGroupSize> group,
                                     bool reversed);

// Header tests of a collected reply (kReplySize bytes).
bool IsDeviceInfoReply(std::span<const std::uint8_t, kReplySize> reply);
bool IsCountsReply(std::span<const std::uint8_t, kReplySize> reply);
// 0x55 0xAA and status word `status` in bytes 3 and 4; the flags byte is not examined.
bool IsAcknowledgement(std::span<const std::uint8_t, kReplySize> reply, std::uint32_t status);

}  // namespace device
