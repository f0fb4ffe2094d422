// The rules of "Analysis setup": one row per analysis limit, each with its
// settings key, default, range and range message, and what the spin buttons,
// leaving or changing a field and OK do with the values.
#pragma once

#include <array>
#include <string>

#include "recordings/settings.h"
#include "res/ids.h"

namespace app {

// The row's settings key with its default and range, and the dialog's parts.
struct AnalysisRow : recordings::settings::IntKey {
  int rangeMessage;  // string ID shown for a value outside the range
  int editId;
  int spinId;
};

inline constexpr int kAnalysisRowCount = 6;

inline constexpr std::array<AnalysisRow, kAnalysisRowCount> kAnalysisRows{{
    {recordings::settings::kSaturationsHigh, res::str::kSaturationRange,
     res::ctl::kAnalysisEdits[0], res::ctl::kAnalysisSpins[0]},
    {recordings::settings::kSaturationsLow, res::str::kSaturationRange, res::ctl::kAnalysisEdits[1],
     res::ctl::kAnalysisSpins[1]},
    {recordings::settings::kPrHigh, res::str::kPulseRateRange, res::ctl::kAnalysisEdits[2],
     res::ctl::kAnalysisSpins[2]},
    {recordings::settings::kPrLow, res::str::kPulseRateRange, res::ctl::kAnalysisEdits[3],
     res::ctl::kAnalysisSpins[3]},
    {recordings::settings::kDesaturationsEvent, res::str::kEventRange, res::ctl::kAnalysisEdits[4],
     res::ctl::kAnalysisSpins[4]},
    {recordings::settings::kPulseEvent, res::str::kEventRange, res::ctl::kAnalysisEdits[5],
     res::ctl::kAnalysisSpins[5]},
}};

using AnalysisValues = std::array<unsigned, kAnalysisRowCount>;

// Two rows whose high value must lie above the low one, and the message when not.
struct AnalysisPair {
  int highRow;
  int lowRow;
  int message;
};

inline constexpr std::array<AnalysisPair, 2> kAnalysisPairs{
    {{0, 1, res::str::kSaturationOrder}, {2, 3, res::str::kPulseRateOrder}}};

// The row's value as the settings file holds it, or its default. A stored 0
// (only a hand-edited file holds one) also gives the default: 0 is the text
// the change check answers by putting the stored value back, so keeping it
// would answer every restore with another restore.
unsigned StoredAnalysisValue(int row);

// Writes the six values as decimal text, in row order. False, after saying
// so, when the settings file cannot be written.
bool WriteAnalysisValues(const AnalysisValues& values);

// One step up or down, then held within the row's range, compared as unsigned
// numbers (one below 0 wraps round and lands on the maximum).
unsigned SpinAnalysisValue(int row, unsigned value, bool upArrow);

enum class LeaveAnswer {
  Nothing,  // empty, non-numeric, 0 or negative: the change check deals with it
  Take,     // within the range: the fields go into the values
  Restore,  // outside the range: the range message, then the stored value
};

// What leaving row `row` with `text` in its field calls for.
LeaveAnswer CheckLeftField(int row, const std::string& text);

// True when a field changed to `text` must get its stored value back (with
// the range message): the text reads as 0, so empty, "0" or not a number.
bool ChangedFieldRestores(const std::string& text);

// OK's check of one pair.
inline bool PairInOrder(const AnalysisValues& values, const AnalysisPair& pair) {
  return values[pair.highRow] > values[pair.lowRow];
}

}  // namespace app
