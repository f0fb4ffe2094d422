// Statistics and event detection over the current recording.
#pragma once

#include <cstdint>

namespace recordings {

struct RecordingStats {
  std::int32_t spo2Max, spo2Min, spo2Avg, spo2MaxIndex, spo2MinIndex, spo2AboveHigh, spo2BelowLow;
  std::int32_t prMax, prMin, prAvg, prMaxIndex, prMinIndex, prAboveHigh, prBelowLow;
};

struct EventSpan {
  std::int32_t first;
  std::int32_t length;
  std::int32_t maximum;
  std::int32_t minimum;
  std::int32_t onsetDrop;
  EventSpan* next;
  EventSpan* previous;
};

struct EventSummary {
  std::int32_t count;
  EventSpan* head;
  std::int32_t avgDuration;
  float perHour;
  std::int32_t totalDuration;
  std::int32_t avgMaximum;
  std::int32_t avgMinimum;
  std::int32_t largestDrop;
  std::int32_t longestDuration;
};

// What the main frame keeps of the last analysis: both summaries with the
// event lists it owns, and the limits that run used.
class AnalysisResults {
 public:
  AnalysisResults() = default;
  ~AnalysisResults() { FreeLists(); }
  AnalysisResults(const AnalysisResults&) = delete;
  AnalysisResults& operator=(const AnalysisResults&) = delete;

  // Deletes every node of both lists and clears both heads.
  void FreeLists();
  // Frees both lists and sets both summaries to zero; the limits stay.
  void ClearSummaries();

  EventSummary spo2{};
  EventSummary pulse{};
  std::int32_t saturationsHigh = 0;
  std::int32_t saturationsLow = 0;
  std::int32_t prHigh = 0;
  std::int32_t prLow = 0;
};

extern RecordingStats g_stats;

// Minimum lengths, in samples (seconds), for an event to count.
inline constexpr int kMinDesaturationLength = 10;
inline constexpr int kMinPulseEventLength = 8;

// Analyses the current recording afresh: frees the lists of the last run,
// reads the limits from the settings file, fills g_stats and ends with
// DetectEvents.
void AnalyseRecording(AnalysisResults& results);

// Finds the desaturation and pulse events of the current recording and
// summarises them. Expects cleared summaries: AnalyseRecording runs it last.
void DetectEvents(AnalysisResults& results);

}  // namespace recordings
