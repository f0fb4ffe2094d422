// What the oximeter's model code changes in the program, one row per model
// code. Every rule that depends on the model reads its column here (the link
// in device/ and "Done" in the recording model), so a new model is one new
// row and a new rule one new column.
#pragma once

#include <chrono>
#include <cstdint>

namespace recordings {

struct DeviceModel {
  std::int32_t code;        // as the device reports it in its information reply
  bool groupsReversed;      // each 8-byte sample group arrives byte-reversed
  bool frameIndexLowFirst;  // serial link only; Bluetooth always sends high byte first
  std::chrono::milliseconds pollInterval;  // at most one download read per interval
  bool singleIdDelete;                     // the delete dialog may pick one ID
  bool reverseCopyOnDone;                  // newest sample first: an ID is copied in reverse
};

inline constexpr DeviceModel kDeviceModels[] = {
    // code  reversed  low first  poll             single-ID delete  reverse copy
    {1, true, false, std::chrono::milliseconds(6), true, true},
    {2, false, false, std::chrono::milliseconds(9), true, false},
    {3, true, true, std::chrono::milliseconds(6), false, true},
    {4, true, false, std::chrono::milliseconds(6), false, true},
    {11, false, false, std::chrono::milliseconds(9), false, true},
    {14, false, false, std::chrono::milliseconds(9), true, false},
};

// The row of a model code the table does not hold (0 before any device
// answered): a model that changes nothing.
inline constexpr DeviceModel kOtherModels{0,     false, false, std::chrono::milliseconds(9),
                                          false, false};

// The row of `code`, or kOtherModels.
constexpr const DeviceModel& DeviceModelOf(std::int32_t code) {
  for (const DeviceModel& model : kDeviceModels)
    if (model.code == code) return model;
  return kOtherModels;
}

}  // namespace recordings
