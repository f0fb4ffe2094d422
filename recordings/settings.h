// Every key of the settings file (section "setup"), with its default and the
// range its dialog enforces, and the typed readers and writers every user
// goes through, so each reader of a key passes the same default. A value
// edited into the file by hand is returned unchanged: only the dialogs hold
// the ranges.
#pragma once

#include <cstddef>
#include <string>

namespace recordings::settings {

struct IntKey {
  const char* key;
  int defaultValue;
  int min;  // the range the dialog enforces, both ends included
  int max;
};

struct TextKey {
  const char* key;
  const char* defaultValue;
  std::size_t maxChars;  // characters read at most
};

// The analysis limits.
inline constexpr IntKey kSaturationsHigh{"SaturationsHigh", 94, 40, 100};
inline constexpr IntKey kSaturationsLow{"SaturationsLow", 88, 40, 100};
inline constexpr IntKey kPrHigh{"PrHigh", 150, 15, 300};
inline constexpr IntKey kPrLow{"PrLow", 60, 15, 300};
inline constexpr IntKey kDesaturationsEvent{"DesaturationsEvent", 4, 1, 20};
inline constexpr IntKey kPulseEvent{"PulseEvent", 6, 1, 20};
// 0 inch and pound; any other value centimetre and kilogram.
inline constexpr IntKey kUnitSetup{"UnitSetup", 0, 0, 1};
// The port that answered the last device search.
inline constexpr TextKey kDefaultCom{"DefaultCOM", "", 9};
// The port list's text when the user picks a port; nothing reads it back.
inline constexpr TextKey kPort{"port", "", 255};

int Read(const IntKey& key);
bool Write(const IntKey& key, int value);
std::string Read(const TextKey& key);
bool Write(const TextKey& key, const std::string& value);

// The message for a write that failed: the settings file's full name and
// the system's reason (errno of the failed write).
void ShowNotSaved();

// The unit setting as every reader takes it: true for centimetre and kilogram.
inline bool MetricUnits(int unitSetup) { return unitSetup != 0; }
inline bool MetricUnits() { return MetricUnits(Read(kUnitSetup)); }

}  // namespace recordings::settings
