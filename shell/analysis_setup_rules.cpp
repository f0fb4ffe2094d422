#include "shell/analysis_setup_rules.h"

#include "platform/dialog_numbers.h"
#include "platform/profile.h"

namespace app {

unsigned StoredAnalysisValue(int row) {
  const AnalysisRow& r = kAnalysisRows[row];
  const int stored = platform::ReadSetting(r.key, static_cast<int>(r.defaultValue));
  return stored == 0 ? r.defaultValue : static_cast<unsigned>(stored);
}

void WriteAnalysisValues(const AnalysisValues& values) {
  for (int row = 0; row < kAnalysisRowCount; ++row)
    platform::WriteSetting(kAnalysisRows[row].key, static_cast<int>(values[row]));
}

unsigned SpinAnalysisValue(int row, unsigned value, bool upArrow) {
  const AnalysisRow& r = kAnalysisRows[row];
  value = upArrow ? value + 1 : value - 1;
  if (value > r.max) value = r.max;
  if (value < r.min) value = r.min;
  return value;
}

LeaveAnswer CheckLeftField(int row, const std::string& text) {
  const int value = platform::ReadSignedField(text);
  if (value <= 0) return LeaveAnswer::Nothing;
  const AnalysisRow& r = kAnalysisRows[row];
  const auto v = static_cast<unsigned>(value);
  return v >= r.min && v <= r.max ? LeaveAnswer::Take : LeaveAnswer::Restore;
}

bool ChangedFieldRestores(const std::string& text) { return platform::ReadSignedField(text) == 0; }

}  // namespace app
