/*
 * Both commands reach the device through the link, which is given a walk over the serial
 * candidates and a direct step for Bluetooth. On a serial port the device is first asked for its
 * information at the handshake rate, then the port is opened again at g_deviceBaud for the command
 * itself. The clock goes out as two packets, the second only after the first was acknowledged. A
 * deletion first asks for the counts and is sent only when the device holds data. The session's
 * port, current port name and connection state are shared by all these steps.
 */
#include "device/device_commands.h"

#include <chrono>

#include "platform/bytes.h"
#include "platform/messages.h"
#include "recordings/settings.h"
#include "res/ids.h"

namespace device {
namespace {

constexpr int kYearBase = 2000;
constexpr int kYearLast = kYearBase + 63;  // six bits of year

// How many candidates the port lists give the walk (entries with a port
// name); the candidates after them come from the numbered scan.
int ListCandidates(const DeviceSearch& search) {
  int n = 0;
  for (const auto* list : {&search.m_cp210Ports, &search.m_otherPorts})
    for (const std::string& entry : *list)
      if (!ExtractPortName(entry).empty()) ++n;
  return n;
}

}  // namespace

std::optional<std::uint32_t> PackedDateTime(const DateTimeFields& when) {
  using namespace std::chrono;
  const year_month_day date{year{when.year}, month{static_cast<unsigned>(when.month)},
                            day{static_cast<unsigned>(when.day)}};
  // The calendar check refuses days such as 30 February, which lie within 1 to 31 and would fit
  // the five bits.
  if (when.year < kYearBase || when.year > kYearLast || when.month < 1 || when.day < 1 ||
      !date.ok())
    return std::nullopt;
  if (when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59 || when.second < 0 ||
      when.second > 59)
    return std::nullopt;
  // The value is made unsigned before the shift: a second of 32 or more, shifted by 26, reaches
  // bit 31.
  const auto field = [](int value, int shift) {
    return static_cast<std::uint32_t>(value) << shift;
  };
  // Example: 2024-03-15 10:30:45 gives 24, 3 << 6, 15 << 10, 10 << 15, 30 << 20 and 45 << 26,
  // together 0xB5E53CD8.
  return field(when.year - kYearBase, 0) | field(when.month, 6) | field(when.day, 10) |
         field(when.hour, 15) | field(when.minute, 20) | field(when.second, 26);
}

// Midnight always fits, so the date alone decides.
bool ClockHoldsDate(int year, int month, int day) {
  return PackedDateTime({year, month, day, 0, 0, 0}).has_value();
}

// 0xB5E53CD8 becomes D8 3C E5 B5: the first packet carries D8 3C, the second E5 B5.
PackedBytes PackedDateTimeBytes(std::uint32_t packed) {
  PackedBytes bytes{};
  platform::StoreLe32(bytes.data(), packed);
  return bytes;
}

DeviceCommands::DeviceCommands(DeviceSearch& session, Pauses& ackPauses, DeletingBox& box)
    : session_(session), ackPauses_(ackPauses), box_(box) {}

// Must follow ReadDeviceInfo, as g_deviceBaud is the rate for the device that answered. The port
// is stored only once it has opened at that rate.
bool DeviceCommands::ReopenAtWorkingRate(const std::string& port) {
  return session_.GetLink().ReopenAtWorkingRate([&] {
    if (!session_.OpenPortByName(port, g_deviceBaud)) return false;
    WriteDefaultCom(port);
    return true;
  });
}

void DeviceCommands::WriteDefaultCom(const std::string& port) {
  // Not examined: a settings file that cannot be written must not stop the command.
  recordings::settings::Write(recordings::settings::kDefaultCom, port);
}

// A port that opens without an answer stays open here; the next OpenPortByName closes it.
bool DeviceCommands::DeviceAnswersOn(const std::string& name) {
  return session_.OpenPortByName(name, kHandshakeBaud) && session_.ReadDeviceInfo();
}

bool DeviceCommands::ReadAcknowledgement(std::uint32_t status) {
  Reply reply{};
  session_.CollectReply(reply);
  return IsAcknowledgement(reply, status);
}

// ---------------------------------------------------------------------------
// The device clock.

void DeviceCommands::OnSetDateAndTime(const std::optional<DateTimeFields>& chosen) {
  if (chosen) {
    if (const auto packed = PackedDateTime(*chosen)) {
      FindPortForDateTime(PackedDateTimeBytes(*packed));
    } else {
      platform::MessageBoxId(res::str::kIllegalValue);
    }
  }
  session_.OnStop();
}

void DeviceCommands::FindPortForDateTime(const PackedBytes& bytes) {
  const int listCandidates = ListCandidates(session_);
  int fromLists = 0;
  bool foundByScan = false;
  // On a hit the walk leaves the answering port in m_strDefaultCom, which is why that name is
  // passed to SendDateTime below.
  const WalkResult found = session_.GetLink().Reach(
      [&] {
        return session_.WalkCandidates(kCommandCandidates,
                                       [&](const std::string& name, bool isCurrent) {
                                         // The current port is tried ahead of the lists and is not
                                         // counted. With two list candidates, the third counted
                                         // try is the scan's first, and 3 > 2 sets foundByScan.
                                         if (!isCurrent) ++fromLists;
                                         foundByScan = fromLists > listCandidates;
                                         return DeviceAnswersOn(name);
                                       });
      },
      [&] { return session_.ReadDeviceInfo(); });
  // A walk that ended without the numbered scan shows no message.
  if (found == WalkResult::NotFoundAfterScan) platform::MessageBoxId(res::str::kMsgNoDevice);
  if (found != WalkResult::Found) return;
  if (SendDateTime(session_.m_strDefaultCom, bytes)) return;
  // A port found by the scan is stopped before the error box waits for the user; otherwise
  // OnSetDateAndTime stops it after the box.
  if (foundByScan) session_.OnStop();
  platform::MessageBoxId(res::str::kMsgSetTimeError);
}

// Each half is acknowledged on its own, and a missing first acknowledgement keeps the second half
// from being sent. On false the caller shows the general error, after any message the link has for
// a failed second write.
bool DeviceCommands::SendDateTime(const std::string& port, const PackedBytes& bytes) {
  if (!ReopenAtWorkingRate(port)) return false;
  Link& link = session_.GetLink();
  if (!link.SendAskingFirst(MakePacket(CMD_SET_TIME_1, bytes[0], bytes[1]))) return false;
  session_.GetPauses().Sleep(kSetTimeAckPause);
  if (!ReadAcknowledgement(kStatusTimeSetAck)) return false;

  if (!link.SendAskingFirst(MakePacket(CMD_SET_TIME_2, bytes[2], bytes[3]))) {
    if (const std::optional<int> message = link.FailedWriteMessage())
      platform::MessageBoxId(*message);
    return false;
  }
  session_.GetPauses().Sleep(kSetTimeAckPause);
  if (!ReadAcknowledgement(kStatusTimeSetAck)) return false;
  platform::MessageBoxId(res::str::kMsgSetTimeSucceeded);
  return true;
}

// ---------------------------------------------------------------------------
// Deleting the device's data.

void DeviceCommands::OnDeleteData(int userId, int dataType) { FindPortForDelete(userId, dataType); }

// The deletion runs inside the search step itself, so Found means that the flow has already ended,
// with OnStop called and its messages shown.
void DeviceCommands::FindPortForDelete(int userId, int dataType) {
  const WalkResult found = session_.GetLink().Reach(
      [&] {
        return session_.WalkCandidates(kCommandCandidates, [&](const std::string& name, bool) {
          return session_.OpenPortByName(name, kHandshakeBaud) &&
                 DeleteOnPort(name, userId, dataType);
        });
      },
      [&] {
        DeleteOnPort(session_.m_strDefaultCom, userId,
                     dataType);  // over Bluetooth, done either way
        return true;
      });
  if (found == WalkResult::Found) return;
  // The last candidate that opened without an answer is not left open.
  if (session_.m_com.IsOpen()) session_.m_com.Close();
  if (found == WalkResult::NotFoundAfterScan) platform::MessageBoxId(res::str::kMsgNoDevice);
}

// False lets the walk go on to the next port. Once the port is open at the working rate the result
// is true, even for an empty device or a failed deletion, so that no further port is tried after a
// device was dealt with.
bool DeviceCommands::DeleteOnPort(const std::string& port, int userId, int dataType) {
  if (!session_.ReadDeviceInfo()) return false;
  if (!ReopenAtWorkingRate(port)) return false;
  session_.RequestCounts();
  if (session_.m_nConnectState == CONNECT_OK) {
    if (session_.m_nTotalCount > 0) {
      DeleteDeviceData(userId, dataType);
    } else {
      platform::MessageBoxId(res::str::kMsgNoData);
    }
  }
  session_.OnStop();
  return true;
}

bool DeviceCommands::DeleteDeviceData(int userId, int dataType) {
  if (!session_.GetLink().SendAskingFirst(MakeDeleteRequest(userId, dataType))) return false;
  bool acknowledged = false;
  {
    // Closes the box on every way out of this block, and so before the result message appears.
    struct Shown {
      DeletingBox& box;
      ~Shown() { box.Close(); }
    } shown{box_};
    box_.Show();
    acknowledged = WaitForAck();
  }
  platform::MessageBoxId(acknowledged ? res::str::kMsgDataCleared : res::str::kMsgDeleteError);
  return acknowledged;
}

// A reply may come in pieces: filled goes into each read and comes back as the new fill level, and
// the loop ends at kReplySize or when the reads are used up. The reply starts zeroed, so bytes
// that never came are 0 when it is checked.
bool DeviceCommands::WaitForAck() {
  Reply reply{};
  std::size_t filled = 0;
  for (int read = 0; read < kDeleteAckReads && filled < kReplySize; ++read) {
    filled = session_.GetLink().ReadReply(reply, filled);
    ackPauses_.Sleep(kDeleteAckPause);
  }
  return IsAcknowledgement(reply, kStatusDeleteAck);
}

}  // namespace device
