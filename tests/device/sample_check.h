// Field-by-field comparison of a filed sample with the one the device was given.
#pragma once

#include <gtest/gtest.h>

#include "recordings/model.h"
#include "tests/device/fake_oximeter.h"

namespace testdevice {

inline void ExpectSample(const recordings::SampleRecord& r, const Sample& s) {
  EXPECT_EQ(r.id, s.id);
  EXPECT_EQ(r.year, s.year);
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

}  // namespace testdevice
