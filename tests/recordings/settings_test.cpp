#include "recordings/settings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings::settings;

// The keys as the settings file spells them, and the value each reader gets
// while the file holds none.
struct KeyCase {
  const IntKey* key;
  const char* spelling;
  int defaultValue;
};

TEST(SettingsTable, SpellsTheKeysAndDefaultsOfTheSettingsFile) {
  testsupport::RecordingEnv env;
  const KeyCase cases[] = {
      {&kSaturationsHigh, "SaturationsHigh", 94},
      {&kSaturationsLow, "SaturationsLow", 88},
      {&kPrHigh, "PrHigh", 150},
      {&kPrLow, "PrLow", 60},
      {&kDesaturationsEvent, "DesaturationsEvent", 4},
      {&kPulseEvent, "PulseEvent", 6},
      {&kUnitSetup, "UnitSetup", 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_STREQ(c.key->key, c.spelling);
    EXPECT_EQ(Read(*c.key), c.defaultValue) << c.spelling;
    ASSERT_TRUE(Write(*c.key, 7));
    EXPECT_EQ(platform::ReadSetting(c.spelling, -1), 7) << c.spelling;
  }
  EXPECT_TRUE(MetricUnits());  // 7: any value but 0 is centimetre and kilogram
}

TEST(SettingsTable, ReadsAtMostNineCharactersOfThePortName) {
  testsupport::RecordingEnv env;
  EXPECT_EQ(Read(kDefaultCom), "");
  ASSERT_TRUE(platform::WriteSettingString("DefaultCOM", "ttyUSB0123"));
  EXPECT_EQ(Read(kDefaultCom), "ttyUSB012");
  ASSERT_TRUE(Write(kPort, "ttyS1"));
  EXPECT_EQ(platform::ReadSettingString("port", "", 64), "ttyS1");
}

}  // namespace
