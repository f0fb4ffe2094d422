// One stored measurement, as the oximeter keeps it: who, when, and the two
// readings, plus the device's own 9-bit value.
#pragma once

#include <cstdint>
#include <vector>

namespace oxisim {

struct Sample {
  std::uint8_t id = 0;  // user ID, 1 to 127; 0 is an empty slot
  int year = 2000;      // 2000 to 2127
  std::uint8_t month = 1;
  std::uint8_t day = 1;
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  std::uint8_t spo2 = 0;    // percent
  std::uint8_t pulse = 0;   // beats per minute
  std::uint16_t value = 0;  // 0 to 511

  bool operator==(const Sample&) const = default;
};

using Samples = std::vector<Sample>;

}  // namespace oxisim
