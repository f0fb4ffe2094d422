/*
 * Searches kDeviceModels row by row and hands back a reference into that table.
 */
#include "recordings/device_models.h"

namespace recordings {

const DeviceModel& DeviceModelOf(std::int32_t code) {
  static constexpr DeviceModel kOther{0, false, false};
  for (const DeviceModel& model : kDeviceModels)
    if (model.code == code) return model;
  return kOther;
}

}  // namespace recordings
