/*
 * Builds a night second by second from a seeded random generator. GenerateNight first places two
 * lists of events, then walks the seconds once, adding a slow sine, jitter and the current event's
 * bell-shaped change to each signal. AddSeconds stamps each sample with its calendar time. The
 * walk relies on PlaceEvents returning events in time order without overlap.
 */
#include "tools/oxisim/night.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

namespace oxisim {

// Goes through a count of days, so month and year ends carry over: 2026-12-31 23:59:59 plus 1
// gives 2027-01-01 00:00:00.
DateTime AddSeconds(const DateTime& s, std::int64_t seconds) {
  using namespace std::chrono;
  const sys_days day = year_month_day{year{s.year}, month{static_cast<unsigned>(s.month)},
                                      std::chrono::day{static_cast<unsigned>(s.day)}};
  const sys_seconds t =
      day + hours{s.hour} + minutes{s.minute} + std::chrono::seconds{s.second + seconds};
  // floor, unlike a truncating cast, keeps the time of day non-negative for times before 1970.
  const sys_days d = floor<days>(t);
  const year_month_day ymd{d};
  const hh_mm_ss hms{t - d};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count())};
}

namespace {

// Events placed one after another with random quiet spells between them.
std::vector<NightEvent> PlaceEvents(std::mt19937_64& rng, std::size_t seconds, int minGap,
                                    int maxGap, int minLen, int maxLen, int minSize, int maxSize) {
  std::uniform_int_distribution<int> gap(minGap, maxGap), len(minLen, maxLen),
      size(minSize, maxSize);
  std::vector<NightEvent> events;
  std::size_t t = static_cast<std::size_t>(gap(rng));
  while (true) {
    NightEvent e{t, static_cast<std::size_t>(len(rng)), size(rng)};
    // The first event that would run past the end is discarded and ends the list.
    if (e.start + e.length > seconds) break;
    events.push_back(e);
    t = e.start + e.length + static_cast<std::size_t>(gap(rng));
  }
  return events;
}

// A smooth dip or bump: 0 at both ends, 1 in the middle.
double Bell(const NightEvent& e, std::size_t t) {
  // The caller must pass start <= t < start + length. For a 10 s event, offset 5 gives sin(pi / 2)
  // = 1.
  const double phase = static_cast<double>(t - e.start) / static_cast<double>(e.length);
  return std::sin(phase * std::numbers::pi);
}

}  // namespace

Night GenerateNight(std::uint64_t seed, std::uint8_t id, const DateTime& start,
                    std::size_t seconds) {
  std::mt19937_64 rng(seed);
  Night night;
  // Both lists, the phases and the jitter draw from one generator, so adding or reordering a draw
  // changes what follows for the same seed.
  night.desaturations = PlaceEvents(rng, seconds, 120, 1500, 10, 60, 3, 15);
  night.pulseEvents = PlaceEvents(rng, seconds, 300, 2400, 15, 45, 8, 20);

  std::uniform_real_distribution<double> jitter(-0.6, 0.6);
  std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
  const double spo2Phase = phase(rng), pulsePhase = phase(rng);
  night.samples.resize(seconds);
  std::size_t desat = 0, pulseEvent = 0;
  for (std::size_t t = 0; t < seconds; ++t) {
    const double hours = static_cast<double>(t) / 3600.0;
    // Baseline SpO2 drifts slowly between about 95 and 97.
    double spo2 = 96.0 + std::sin(hours * 1.3 + spo2Phase) + jitter(rng);
    // Skip events that have ended. The end is exclusive, and the index never needs to go back
    // because t only grows.
    while (desat < night.desaturations.size() &&
           night.desaturations[desat].start + night.desaturations[desat].length <= t)
      ++desat;
    if (desat < night.desaturations.size() && t >= night.desaturations[desat].start)
      spo2 -= night.desaturations[desat].size * Bell(night.desaturations[desat], t);

    double pulse = 62.0 + 4.0 * std::sin(hours * 0.9 + pulsePhase) + 2.0 * jitter(rng);
    while (pulseEvent < night.pulseEvents.size() &&
           night.pulseEvents[pulseEvent].start + night.pulseEvents[pulseEvent].length <= t)
      ++pulseEvent;
    if (pulseEvent < night.pulseEvents.size() && t >= night.pulseEvents[pulseEvent].start)
      pulse += night.pulseEvents[pulseEvent].size * Bell(night.pulseEvents[pulseEvent], t);

    const DateTime at = AddSeconds(start, static_cast<std::int64_t>(t));
    Sample& s = night.samples[t];
    s.id = id;
    s.year = at.year;
    s.month = static_cast<std::uint8_t>(at.month);
    s.day = static_cast<std::uint8_t>(at.day);
    s.hour = static_cast<std::uint8_t>(at.hour);
    s.minute = static_cast<std::uint8_t>(at.minute);
    s.second = static_cast<std::uint8_t>(at.second);
    // With the ranges above, SpO2 stays within about 79.4 to 97.6 and the pulse within 56.8 to
    // 87.2, so these clamps come into play if those ranges are widened.
    s.spo2 = static_cast<std::uint8_t>(std::clamp(std::lround(spo2), 70L, 99L));
    s.pulse = static_cast<std::uint8_t>(std::clamp(std::lround(pulse), 50L, 90L));
  }
  return night;
}

}  // namespace oxisim
