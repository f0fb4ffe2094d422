// Believable nights from a seed: SpO2 mostly 94-98 % with desaturations of 3
// to 15 points lasting 10 to 60 s, a pulse of 50-90 bpm with rises of its
// own, one sample a second. The same seed gives the same night.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/oxisim/sample.h"

namespace oxisim {

struct DateTime {
  int year = 2026, month = 12, day = 20, hour = 22, minute = 30, second = 0;
};

struct NightEvent {
  std::size_t start = 0;   // sample index
  std::size_t length = 0;  // seconds
  int size = 0;            // points of SpO2 lost, or beats per minute gained
};

struct Night {
  Samples samples;
  std::vector<NightEvent> desaturations;
  std::vector<NightEvent> pulseEvents;
};

Night GenerateNight(std::uint64_t seed, std::uint8_t id, const DateTime& start,
                    std::size_t seconds);

// The calendar time a given number of seconds after start.
DateTime AddSeconds(const DateTime& start, std::int64_t seconds);

}  // namespace oxisim
