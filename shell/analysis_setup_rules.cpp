/*
 * Applies the analysis limits of kAnalysisRows without touching any window: values are read from
 * and written to the settings, stepped by the spin buttons, and field text is judged when it
 * changes or loses focus.
 */
#include "shell/analysis_setup_rules.h"

#include "platform/dialog_numbers.h"

namespace app {

unsigned StoredAnalysisValue(int row) {
  const AnalysisRow& r = kAnalysisRows[row];
  const int stored = recordings::settings::Read(r);
  return static_cast<unsigned>(stored == 0 ? r.defaultValue : stored);
}

bool WriteAnalysisValues(const AnalysisValues& values) {
  for (int row = 0; row < kAnalysisRowCount; ++row) {
    if (!recordings::settings::Write(kAnalysisRows[row], static_cast<int>(values[row]))) {
      recordings::settings::ShowNotSaved();
      return false;
    }
  }
  return true;
}

unsigned SpinAnalysisValue(int row, unsigned value, bool upArrow) {
  const AnalysisRow& r = kAnalysisRows[row];
  // With value 0 the down arrow gives 4294967295, which the upper check then cuts to the row's
  // maximum.
  value = upArrow ? value + 1 : value - 1;
  const auto min = static_cast<unsigned>(r.min);
  const auto max = static_cast<unsigned>(r.max);
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

LeaveAnswer CheckLeftField(int row, const std::string& text) {
  const int value = platform::ReadSignedField(text);
  // Must come before the cast: a negative number would turn into a huge unsigned one and be
  // answered with Restore.
  if (value <= 0) return LeaveAnswer::Nothing;
  const AnalysisRow& r = kAnalysisRows[row];
  const auto v = static_cast<unsigned>(value);
  return v >= static_cast<unsigned>(r.min) && v <= static_cast<unsigned>(r.max)
             ? LeaveAnswer::Take
             : LeaveAnswer::Restore;
}

bool ChangedFieldRestores(const std::string& text) { return platform::ReadSignedField(text) == 0; }

}  // namespace app
