// What the oximeter's model code changes in the program, one row per model
// code. Every rule that depends on the model reads its column here, so a new
// model is one new row and a new rule one new column.
#pragma once

#include <cstdint>

namespace recordings {

struct DeviceModel {
  std::int32_t code;       // as the device reports it in its information reply
  bool reverseCopyOnDone;  // newest sample first: an ID is copied in reverse
  bool singleIdDelete;     // the delete dialog may pick one user ID
};

inline constexpr DeviceModel kDeviceModels[] = {
    // code  reverse copy  single-ID delete
    {1, true, true},   {2, false, true},  {3, true, false},
    {4, true, false},  {11, true, false}, {14, false, true},
};

// The row of `code`; a code the table does not hold (0 before any device
// answered) gets the row of a model that changes nothing.
const DeviceModel& DeviceModelOf(std::int32_t code);

}  // namespace recordings
