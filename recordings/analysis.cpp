#include "recordings/analysis.h"

namespace recordings {

RecordingStats g_stats;

namespace {
void FreeList(EventSummary& summary) {
  for (EventSpan* node = summary.head; node != nullptr;) {
    EventSpan* next = node->next;
    delete node;
    node = next;
  }
  summary.head = nullptr;
}
}  // namespace

void AnalyseRecording(AnalysisResults& results) { results.FreeLists(); }

void AnalysisResults::FreeLists() {
  FreeList(spo2);
  FreeList(pulse);
}

}  // namespace recordings
