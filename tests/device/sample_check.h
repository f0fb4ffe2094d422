// Field-by-field comparison of a filed sample with the one the simulator's
// device was given (its year in full).
#pragma once

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "recordings/model.h"
#include "tools/oxisim/sample.h"

namespace testdevice {

inline void ExpectSample(const recordings::SampleRecord& r, const oxisim::Sample& s) {
  EXPECT_EQ(r.id, s.id);
  EXPECT_EQ(r.year + 2000, s.year);
  EXPECT_EQ(r.month, s.month);
  EXPECT_EQ(r.day, s.day);
  EXPECT_EQ(r.hour, s.hour);
  EXPECT_EQ(r.minute, s.minute);
  EXPECT_EQ(r.second, s.second);
  EXPECT_EQ(r.spo2, s.spo2);
  EXPECT_EQ(r.pulse, s.pulse);
  EXPECT_EQ(r.DeviceValue(), s.value);
  EXPECT_EQ(r.unused, 0);
}

// A whole recording against the simulator's samples, naming the first
// sample that differs (a night has thousands: one line, not thousands).
inline ::testing::AssertionResult SameRecording(std::span<const recordings::SampleRecord> got,
                                                const oxisim::Samples& expected) {
  if (got.size() != expected.size())
    return ::testing::AssertionFailure() << got.size() << " samples, expected " << expected.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    const recordings::SampleRecord& r = got[i];
    const oxisim::Sample& s = expected[i];
    const oxisim::Sample as{r.id,     r.year + 2000, r.month, r.day,   r.hour,
                            r.minute, r.second,      r.spo2,  r.pulse, r.DeviceValue()};
    if (!(as == s) || r.unused != 0)
      return ::testing::AssertionFailure()
             << "sample " << i << " differs: ID " << int(r.id) << " SpO2 " << int(r.spo2) << " PR "
             << int(r.pulse) << " at " << int(r.hour) << ":" << int(r.minute) << ":"
             << int(r.second) << ", expected ID " << int(s.id) << " SpO2 " << int(s.spo2) << " PR "
             << int(s.pulse) << " at " << int(s.hour) << ":" << int(s.minute) << ":"
             << int(s.second);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testdevice
