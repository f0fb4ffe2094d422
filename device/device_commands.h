// The two commands that change the oximeter itself: setting its clock and
// deleting its stored data. Each finds the device with a search of its own
// over the capture dialog's candidates, runs its exchange on the port that
// answered and shows the outcome. Both run on the calling (user-interface)
// thread and block it until they are done.
//
// Both change a medical device, so nothing goes out that was not checked
// first: a date that cannot be packed is refused before any port is opened,
// and a deletion is reported done only when the device acknowledged it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "device/device_search.h"
#include "device/pauses.h"

namespace device {

// A calendar date and a time of day as the date-and-time dialog gives them.
struct DateTimeFields {
  int year = 0;
  int month = 0;   // 1 to 12
  int day = 0;     // 1 to 31
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

// The device clock's word: bits 0-5 year - 2000, 6-9 month, 10-14 day,
// 15-19 hour, 20-25 minute, 26-31 second. Empty for a date or time the word
// cannot carry (a year outside 2000 to 2063, a day the month does not have,
// a time outside the day), so it can never reach the device wrapped round.
std::optional<std::uint32_t> PackedDateTime(const DateTimeFields& when);
// Whether the clock word can carry this calendar date (month 1 to 12, day
// 1 to 31): a real date of the years 2000 to 2063.
bool ClockHoldsDate(int year, int month, int day);
// The word little-endian: the parameters of CMD_SET_TIME_1, then CMD_SET_TIME_2.
using PackedBytes = std::array<std::uint8_t, 4>;
PackedBytes PackedDateTimeBytes(std::uint32_t packed);

// The "Deleting Data ..." box, shown while the delete acknowledgement is
// awaited. Show must leave it painted: nothing repaints it during the wait.
class DeletingBox {
 public:
  virtual ~DeletingBox() = default;
  virtual void Show() = 0;
  virtual void Close() = 0;
};

class DeviceCommands {
 public:
  // `session` is the capture dialog's: its port, current port name, port
  // lists, exchanges and OnStop. `ackPauses` paces the reads of the delete
  // acknowledgement wait; `box` is shown during it. All must outlive this.
  DeviceCommands(DeviceSearch& session, Pauses& ackPauses, DeletingBox& box);

  // After the date-and-time dialog closed: `chosen` is empty for Cancel.
  // Ends with OnStop in every case.
  void OnSetDateAndTime(const std::optional<DateTimeFields>& chosen);
  void FindPortForDateTime(const PackedBytes& bytes);
  // True when both acknowledgements came (message 116 shown).
  bool SendDateTime(const std::string& port, const PackedBytes& bytes);

  // After the delete dialog closed with OK. Cancel does nothing at all.
  void OnDeleteData(int userId, int dataType);
  void FindPortForDelete(int userId, int dataType);
  // True when the device answered on the port and the flow ran to its end.
  bool DeleteOnPort(const std::string& port, int userId, int dataType);
  // Sends CMD_DELETE_DATA and waits for its acknowledgement; true when it came.
  bool DeleteDeviceData(int userId, int dataType);
  // Up to kDeleteAckReads reads, the first at once, each followed by
  // kDeleteAckPause; true for the acknowledgement 0xFFFA.
  bool WaitForAck();

 private:
  // A candidate of the serial search: opened at the handshake rate and the
  // device asked for its information.
  bool DeviceAnswersOn(const std::string& name);
  bool ReadAcknowledgement(std::uint32_t status);
  void WriteDefaultCom(const std::string& port);
  // The serial link opens `port` again at the device's rate and keeps it
  // in DefaultCOM; the Bluetooth link has nothing to reopen.
  bool ReopenAtWorkingRate(const std::string& port);

  DeviceSearch& session_;
  Pauses& ackPauses_;
  DeletingBox& box_;
};

}  // namespace device
