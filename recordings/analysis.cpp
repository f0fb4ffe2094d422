/*
 * Computes the statistics of the current recording and finds the events in its SpO2 and pulse
 * signals, an event being a fall of a set depth that lasts long enough. AnalyseRecording empties
 * the old results, copies the limits from the settings, fills g_stats and then calls DetectEvents.
 * That makes one pass over neighbouring samples with an EventMachine per signal, each appending
 * heap-allocated spans to its summary's list. Summarise then walks the finished lists for
 * extremes, averages and rates. The lists belong to AnalysisResults and are released through
 * FreeLists.
 */
#include "recordings/analysis.h"

#include <algorithm>
#include <cstdint>

#include "recordings/model.h"
#include "recordings/settings.h"

namespace recordings {

RecordingStats g_stats;

namespace {

// Resets only the head; the count and averages keep their values until ClearSummaries replaces the
// whole summary.
void FreeList(EventSummary& summary) {
  for (EventSpan* node = summary.head; node != nullptr;) {
    EventSpan* next = node->next;
    delete node;
    node = next;
  }
  summary.head = nullptr;
}

// One signal's event state. An event begins at the first sample that lies
// `fall` or more below the value where the current fall began, and lasts
// while the samples stay at or below that level.
class EventMachine {
 public:
  EventMachine(EventSummary& summary, int fall, int minLength)
      : summary_(summary), fall_(fall), minLength_(minLength) {}

  // One step from sample i (value prev) to sample i+1 (value cur).
  void Step(int prev, int cur, int i, bool lastPair) {
    if (inEvent_) {
      if (cur <= level_) {
        ++length_;
        // No later sample will end this event, so it is recorded here.
        if (lastPair) Close();
      } else {
        inEvent_ = false;
        // The next fall is measured from the sample that ended this event. With a fall of 4 from
        // 97 the level is 93; a rise to 94 ends the event, and a new one directly from there needs
        // 90.
        falling_ = false;
        Close();
      }
      return;
    }
    if (cur > prev) {
      falling_ = false;
      return;
    }
    // Overwritten on every such step, so an event keeps only the drop of the step that crossed the
    // level, not the whole fall.
    onset_ = prev - cur;  // a fall or a flat step
    if (!falling_) {
      base_ = prev;
      falling_ = true;
    }
    // With fall_ 4, the samples 97, 96, 95, 93 keep base_ at 97 and start an event at index 3,
    // with level_ 93 and onset_ 2. Flat steps do not move base_, so a slow fall counts in full.
    if (base_ - cur >= fall_) {
      level_ = base_ - fall_;
      first_ = i + 1;
      length_ = 1;
      inEvent_ = true;
      if (lastPair) Close();
    }
  }

 private:
  void Close() {
    // Events that are too short leave no trace in the list or the count.
    if (length_ < minLength_) return;
    auto* node = new EventSpan{first_, length_, 0, 0, onset_, nullptr, last_};
    if (last_)
      last_->next = node;
    else
      summary_.head = node;
    last_ = node;
    ++summary_.count;
  }

  EventSummary& summary_;
  const int fall_;
  const int minLength_;
  EventSpan* last_ = nullptr;
  bool inEvent_ = false;
  bool falling_ = false;
  int base_ = 0;
  int level_ = 0;
  int length_ = 0;
  int first_ = 0;
  int onset_ = 0;
};

using Signal = std::uint8_t SampleRecord::*;

// Fills each node's extremes from the samples inside it, then the summary.
void Summarise(EventSummary& summary, Signal signal, float hours) {
  std::int64_t maxSum = 0, minSum = 0, total = 0;
  for (EventSpan* node = summary.head; node != nullptr; node = node->next) {
    // `first` was counted in CurrentRecording(), so g_samples must hold the same samples from
    // index 0 on.
    const SampleRecord* s = g_samples + node->first;
    int hi = s[0].*signal, lo = hi;
    for (int k = 1; k < node->length; ++k) {
      hi = std::max<int>(hi, s[k].*signal);
      lo = std::min<int>(lo, s[k].*signal);
    }
    node->maximum = hi;
    node->minimum = lo;
    maxSum += hi;
    minSum += lo;
    total += node->length;
    summary.largestDrop = std::max(summary.largestDrop, node->onsetDrop);
    summary.longestDuration = std::max(summary.longestDuration, node->length);
  }
  summary.totalDuration = static_cast<std::int32_t>(total);
  // Guards the divisions when no event was found. They drop the fraction: 50 samples in 3 events
  // average 16.
  if (summary.count != 0) {
    summary.avgMaximum = static_cast<std::int32_t>(maxSum / summary.count);
    summary.avgMinimum = static_cast<std::int32_t>(minSum / summary.count);
    summary.avgDuration = static_cast<std::int32_t>(total / summary.count);
  }
  if (hours != 0.0f) summary.perHour = static_cast<float>(summary.count / hours);
}

void TakeExtremes(int value, int index, std::int32_t& max, std::int32_t& maxIndex,
                  std::int32_t& min, std::int32_t& minIndex) {
  if (value > max) {
    max = value;
    maxIndex = index;
  }
  if (value < min) {
    min = value;
    minIndex = index;
  }
}

void ComputeStats(int n, int spo2High, int spo2Low, int prHigh, int prLow) {
  RecordingStats st{};
  if (n > 0) {
    // Starting from the first sample instead of 0 lets the minimum be found, and leaves the
    // indexes at 0 correct if no later sample goes beyond it.
    st.spo2Max = st.spo2Min = g_samples[0].spo2;
    st.prMax = st.prMin = g_samples[0].pulse;
    std::int64_t spo2Sum = 0, prSum = 0;
    for (int k = 0; k < n; ++k) {
      const int s = g_samples[k].spo2;
      const int p = g_samples[k].pulse;
      spo2Sum += s;
      prSum += p;
      // A value equal to a limit counts as neither above nor below it.
      st.spo2AboveHigh += s > spo2High;
      st.spo2BelowLow += s < spo2Low;
      st.prAboveHigh += p > prHigh;
      st.prBelowLow += p < prLow;
      // Strict comparisons: the first sample to reach an extreme keeps the index.
      TakeExtremes(s, k, st.spo2Max, st.spo2MaxIndex, st.spo2Min, st.spo2MinIndex);
      TakeExtremes(p, k, st.prMax, st.prMaxIndex, st.prMin, st.prMinIndex);
    }
    st.spo2Avg = static_cast<std::int32_t>(spo2Sum / n);
    st.prAvg = static_cast<std::int32_t>(prSum / n);
  }
  // Also assigned for an empty recording, so the figures of an earlier one do not linger.
  g_stats = st;
}

}  // namespace

void AnalysisResults::FreeLists() {
  FreeList(spo2);
  FreeList(pulse);
}

void AnalysisResults::ClearSummaries() {
  // The lists must go first: assigning fresh summaries drops the only pointers to their nodes.
  FreeLists();
  spo2 = EventSummary{};
  pulse = EventSummary{};
}

void AnalyseRecording(AnalysisResults& results) {
  results.ClearSummaries();
  results.saturationsHigh = settings::Read(settings::kSaturationsHigh);
  results.saturationsLow = settings::Read(settings::kSaturationsLow);
  results.prHigh = settings::Read(settings::kPrHigh);
  results.prLow = settings::Read(settings::kPrLow);
  ComputeStats(static_cast<int>(CurrentRecording().size()), results.saturationsHigh,
               results.saturationsLow, results.prHigh, results.prLow);
  DetectEvents(results);
}

// Expects summaries that are already cleared, since each new machine starts its own list at the
// head while the count adds to what is there. With fewer than two samples no step runs and no
// event is found.
void DetectEvents(AnalysisResults& results) {
  const std::span<const SampleRecord> samples = CurrentRecording();
  const int n = static_cast<int>(samples.size());
  EventMachine spo2(results.spo2, settings::Read(settings::kDesaturationsEvent),
                    kMinDesaturationLength);
  EventMachine pulse(results.pulse, settings::Read(settings::kPulseEvent), kMinPulseEventLength);
  for (int i = 0; i + 1 < n; ++i) {
    const SampleRecord& prev = samples[i];
    const SampleRecord& cur = samples[i + 1];
    const bool lastPair = i == n - 2;
    spo2.Step(prev.spo2, cur.spo2, i, lastPair);
    pulse.Step(prev.pulse, cur.pulse, i, lastPair);
  }
  // Takes one sample per second: 7200 samples are 2 hours, so 6 events give 3 per hour.
  const float hours = static_cast<float>(n / 3600.0);
  Summarise(results.spo2, &SampleRecord::spo2, hours);
  Summarise(results.pulse, &SampleRecord::pulse, hours);
}

}  // namespace recordings
