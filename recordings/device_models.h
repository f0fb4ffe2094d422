// What the oximeter's model code changes in the program, one row per model
// code. Every rule that depends on the model reads its column here, so a new
// model is one new row and a new rule one new column.
#pragma once

#include <cstdint>

namespace recordings {

struct DeviceModel {
  std::int32_t code;       // as the device reports it in its information reply
  bool reverseCopyOnDone;  // newest sample first: an ID is copied in reverse
};

inline constexpr DeviceModel kDeviceModels[] = {
    {1, true}, {2, false}, {3, true}, {4, true}, {11, true}, {14, false},
};

// The row of `code`; a code the table does not hold (0 before any device
// answered) gets the row of a model that changes nothing.
const DeviceModel& DeviceModelOf(std::int32_t code);

}  // namespace recordings
