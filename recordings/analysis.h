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

  EventSummary spo2{};
  EventSummary pulse{};
  std::int32_t saturationsHigh = 0;
  std::int32_t saturationsLow = 0;
  std::int32_t prHigh = 0;
  std::int32_t prLow = 0;
};

extern RecordingStats g_stats;

// Analyses the current recording into g_stats and `results`.
void AnalyseRecording(AnalysisResults& results);

}  // namespace recordings
