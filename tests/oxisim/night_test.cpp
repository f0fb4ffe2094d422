/*
 * Checks three things about the nights GenerateNight makes: the same seed gives the same samples,
 * readings and events stay within plausible ranges, and time moves on one second per sample. The
 * events a night lists point into its samples by index, so they are checked by looking up the
 * sample at their middle.
 */
#include <gtest/gtest.h>

#include "tools/oxisim/night.h"

namespace {

using oxisim::DateTime;
using oxisim::GenerateNight;
using oxisim::Night;

constexpr std::size_t kEightHours = 8 * 3600;
const DateTime kStart{2026, 12, 31, 22, 30, 0};

TEST(NightTest, SameSeedSameNightOtherSeedOtherNight) {
  const Night a = GenerateNight(7, 1, kStart, kEightHours);
  const Night b = GenerateNight(7, 1, kStart, kEightHours);
  // Only the seed differs here; ID and start time are the same, so a difference has to come from
  // the generated readings.
  const Night c = GenerateNight(8, 1, kStart, kEightHours);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
}

TEST(NightTest, StaysBelievableWithEventsPresent) {
  for (std::uint64_t seed : {1u, 2u, 99u}) {
    const Night n = GenerateNight(seed, 3, kStart, kEightHours);
    ASSERT_EQ(n.samples.size(), kEightHours);
    std::size_t inBand = 0;
    for (const oxisim::Sample& s : n.samples) {
      EXPECT_EQ(s.id, 3);
      EXPECT_GE(s.spo2, 79);
      EXPECT_LE(s.spo2, 99);
      EXPECT_GE(s.pulse, 50);
      EXPECT_LE(s.pulse, 90);
      if (s.spo2 >= 94 && s.spo2 <= 98) ++inBand;
    }
    // That is more than 23,040 of the 28,800 samples, so dips stay the exception.
    EXPECT_GT(inBand, kEightHours * 8 / 10) << "seed " << seed;
    ASSERT_GE(n.desaturations.size(), 10u);
    ASSERT_GE(n.pulseEvents.size(), 5u);
    for (const oxisim::NightEvent& e : n.desaturations) {
      EXPECT_GE(e.length, 10u);
      EXPECT_LE(e.length, 60u);
      EXPECT_GE(e.size, 3);
      EXPECT_LE(e.size, 15);
      // The dip shows in the samples: its middle lies well below the baseline.
      const oxisim::Sample& middle = n.samples[e.start + e.length / 2];
      // 98 is the top of the usual band and 2 is an allowance: a dip of size 10 must bring its
      // middle to 90 or below.
      EXPECT_LE(middle.spo2, 98 - e.size + 2) << "desaturation at " << e.start;
    }
    for (const oxisim::NightEvent& e : n.pulseEvents)
      EXPECT_GT(n.samples[e.start + e.length / 2].pulse, n.samples[e.start].pulse);
  }
}

TEST(NightTest, OneSecondPerSampleAcrossMidnightAndTheYear) {
  const Night n = GenerateNight(1, 1, kStart, kEightHours);
  const oxisim::Sample& first = n.samples.front();
  EXPECT_EQ((std::vector<int>{first.year, first.month, first.day, first.hour, first.minute,
                              first.second}),
            (std::vector<int>{2026, 12, 31, 22, 30, 0}));
  const oxisim::Sample& midnight = n.samples[90 * 60];  // 22:30 + 1 h 30 min
  EXPECT_EQ((std::vector<int>{midnight.year, midnight.month, midnight.day, midnight.hour,
                              midnight.minute}),
            (std::vector<int>{2027, 1, 1, 0, 0}));
  // Index 28,799: 22:30:00 plus 7:59:59 is 06:29:59 on 1 January.
  const oxisim::Sample& last = n.samples.back();
  EXPECT_EQ((std::vector<int>{last.day, last.hour, last.minute, last.second}),
            (std::vector<int>{1, 6, 29, 59}));
}

}  // namespace
