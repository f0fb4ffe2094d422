/*
 * Runs the analysis over short made-up recordings and checks the events it finds, the statistics
 * and the averages. A test sets the two signals as the current recording, writes any settings it
 * needs and then calls AnalyseRecording, which reads both; the order matters, because changes made
 * afterwards have no effect on a finished run. Events and the limits used come back in the results
 * object, while the statistics land in the global g_stats and have to be read before the next run.
 * The fixtures hold a recording environment as a member, so each test gets a fresh one.
 */
#include "recordings/analysis.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/settings.h"
#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::MaySample;

std::vector<int> Repeat(int value, int times) { return std::vector<int>(times, value); }

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Two signals of equal length as the current recording; a signal left empty
// is held flat at 70.
void SetSignals(std::vector<int> spo2, std::vector<int> pulse) {
  // Flat values make no event, so a case can test one signal without the other interfering. With
  // both left empty the recording is empty. The parameters are copies, so the caller's lists stay
  // as they were.
  if (spo2.empty()) spo2 = Repeat(70, static_cast<int>(pulse.size()));
  if (pulse.empty()) pulse = Repeat(70, static_cast<int>(spo2.size()));
  ASSERT_EQ(spo2.size(), pulse.size());
  std::vector<SampleRecord> samples;
  for (std::size_t i = 0; i < spo2.size(); ++i)
    samples.push_back(MaySample(1, static_cast<int>(i % 60), spo2[i], pulse[i]));
  testsupport::SetRecording(samples);
}

// The values of an EventSpan without its links, so that whole lists can be compared with ==. The
// first index counts from 0, and onsetDrop is the step from the sample before the event to its
// first sample, not the whole fall.
struct Event {
  int first, length, maximum, minimum, onsetDrop;
  bool operator==(const Event&) const = default;
};

// GoogleTest finds this function by its name and prints events with it when a comparison fails.
void PrintTo(const Event& e, std::ostream* os) {
  *os << "{first " << e.first << ", length " << e.length << ", max " << e.maximum << ", min "
      << e.minimum << ", drop " << e.onsetDrop << "}";
}

// The list as values, checking its links both ways on the walk.
std::vector<Event> ListOf(const EventSummary& summary) {
  std::vector<Event> out;
  const EventSpan* previous = nullptr;
  for (const EventSpan* e = summary.head; e != nullptr; e = e->next) {
    // The first node must have no predecessor, and each later one must point back to the node just
    // visited.
    EXPECT_EQ(e->previous, previous);
    out.push_back({e->first, e->length, e->maximum, e->minimum, e->onsetDrop});
    previous = e;
  }
  return out;
}

struct EventCase {
  std::string name;
  std::vector<int> spo2;
  std::vector<int> pulse;
  int spo2Fall;
  int pulseFall;
  std::vector<Event> spo2Events;
  std::vector<Event> pulseEvents;
};

class EventDetection : public ::testing::TestWithParam<EventCase> {
 protected:
  testsupport::RecordingEnv env_;
};

TEST_P(EventDetection, FindsTheEvents) {
  const EventCase& c = GetParam();
  // Written before the run, as the fall sizes are taken from the settings when the analysis
  // starts.
  recordings::settings::Write(recordings::settings::kDesaturationsEvent, c.spo2Fall);
  recordings::settings::Write(recordings::settings::kPulseEvent, c.pulseFall);
  SetSignals(c.spo2, c.pulse);
  AnalysisResults results;
  AnalyseRecording(results);
  EXPECT_EQ(ListOf(results.spo2), c.spo2Events);
  EXPECT_EQ(ListOf(results.pulse), c.pulseEvents);
  EXPECT_EQ(results.spo2.count, static_cast<int>(c.spo2Events.size()));
  EXPECT_EQ(results.pulse.count, static_cast<int>(c.pulseEvents.size()));
}

// From 98 the fall reaches 4 at index 5, where the value is 94; the step into it is 95 to 94,
// hence a drop of 1.
const std::vector<int> kFallTo94 = {98, 97, 97, 96, 95, 94};
// From 80 the fall reaches 6 at index 3, value 74. The event holds 74, 72 and seven times 70, nine
// samples, until the 80 at the end.
const std::vector<int> kPulseFall = Join({{80, 78, 76, 74, 72}, Repeat(70, 7), {80}});

// An event starts where the fall since the last rise reaches the set size, and runs until a sample
// lies above its first value. In the third case it starts at 94, index 1; the later 93 and 94 stay
// inside, 95 ends it, and indexes 1 to 11 give length 11. Equal neighbours do not break a fall,
// but a rise starts it anew: after 98, 96, 97 the step to 94 counts as 3, not 4. An SpO2 event
// needs ten samples, while nine are enough for pulse.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventDetection,
    ::testing::Values(
        EventCase{"FallFrom98HeldElevenSamples",
                  Join({kFallTo94, Repeat(93, 10), {97}}),
                  {},
                  4,
                  6,
                  {{5, 11, 94, 93, 1}},
                  {}},
        EventCase{"NineSamplesAreTooFewForSpo2ButEnoughForPulse",
                  Join({kFallTo94, Repeat(93, 8), {97}}),
                  Join({kFallTo94, Repeat(93, 8), {97}}),
                  4,
                  4,
                  {},
                  {{5, 9, 94, 93, 1}}},
        EventCase{"RiseInsideTheBandExtendsTheEvent",
                  Join({{98, 94, 92, 93, 94, 92}, Repeat(93, 6), {95}}),
                  {},
                  4,
                  6,
                  {{1, 11, 94, 92, 4}},
                  {}},
        EventCase{"FlatStepsArePartOfTheFall",
                  Join({{96, 96, 96, 92}, Repeat(92, 9), {97}}),
                  {},
                  4,
                  6,
                  {{3, 10, 92, 92, 4}},
                  {}},
        EventCase{
            "ARiseResetsTheFall", Join({{98, 96, 97, 94}, Repeat(94, 10), {99}}), {}, 4, 6, {}, {}},
        EventCase{"AnEventRunningAtTheLastSampleIsRecorded",
                  Join({{98}, Repeat(94, 10)}),
                  {},
                  4,
                  6,
                  {{1, 10, 94, 94, 4}},
                  {}},
        EventCase{
            "AnEventStartingAtTheLastSampleIsTooShort", {98, 97, 96, 95, 94}, {}, 4, 6, {}, {}},
        EventCase{"PulseFallFrom80", {}, kPulseFall, 4, 6, {}, {{3, 9, 74, 70, 2}}},
        EventCase{"RisingPulseMakesNoEvent", {}, Join({{60}, Repeat(90, 12)}), 4, 6, {}, {}},
        EventCase{"SignalsOverlapWithoutInfluence",
                  Join({kFallTo94, Repeat(93, 10), {97}}),
                  Join({kPulseFall, Repeat(80, 4)}),
                  4,
                  6,
                  {{5, 11, 94, 93, 1}},
                  {{3, 9, 74, 70, 2}}},
        EventCase{"TheEndingSampleStartsTheNextFallOnlyAfterwards",
                  Join({{98}, Repeat(94, 10), {99}, Repeat(95, 10)}),
                  {},
                  4,
                  6,
                  {{1, 10, 94, 94, 4}, {12, 10, 95, 95, 4}},
                  {}},
        EventCase{"FewerThanTwoSamplesGiveNoPairs", {50}, {}, 4, 6, {}, {}}),
    [](const auto& info) { return info.param.name; });

struct StatsCase {
  std::string name;
  std::vector<int> spo2;
  std::vector<int> pulse;
  RecordingStats expected;
};

class Statistics : public ::testing::TestWithParam<StatsCase> {
 protected:
  testsupport::RecordingEnv env_;
};

TEST_P(Statistics, FollowTheRecording) {
  const StatsCase& c = GetParam();
  SetSignals(c.spo2, c.pulse);
  AnalysisResults results;
  AnalyseRecording(results);
  const RecordingStats& e = c.expected;
  // Both lists name the fields in the same order, which has to be kept when one is added; a
  // mismatch would compare different figures. The order is also that of the initialisers in the
  // cases below.
  const std::vector<int> got = {g_stats.spo2Max,      g_stats.spo2Min,      g_stats.spo2Avg,
                                g_stats.spo2MaxIndex, g_stats.spo2MinIndex, g_stats.spo2AboveHigh,
                                g_stats.spo2BelowLow, g_stats.prMax,        g_stats.prMin,
                                g_stats.prAvg,        g_stats.prMaxIndex,   g_stats.prMinIndex,
                                g_stats.prAboveHigh,  g_stats.prBelowLow};
  const std::vector<int> want = {e.spo2Max,      e.spo2Min,       e.spo2Avg,      e.spo2MaxIndex,
                                 e.spo2MinIndex, e.spo2AboveHigh, e.spo2BelowLow, e.prMax,
                                 e.prMin,        e.prAvg,         e.prMaxIndex,   e.prMinIndex,
                                 e.prAboveHigh,  e.prBelowLow};
  EXPECT_EQ(got, want);
}

// Averages are cut down, not rounded: the six SpO2 values of the third case add up to 555, and 555
// / 6 = 92.5 gives 92. When an extreme occurs twice, its first index counts, so 97 at 1 and 2
// gives 1. The counts rest on the default limits, 94 and 88 for SpO2, 150 and 60 for pulse.
INSTANTIATE_TEST_SUITE_P(
    Cases, Statistics,
    ::testing::Values(
        StatsCase{"Empty", {}, {}, {}},
        StatsCase{"OneSample", {95}, {70}, {95, 95, 95, 0, 0, 1, 0, 70, 70, 70, 0, 0, 0, 0}},
        StatsCase{"ExtremesKeepTheirFirstOccurrence",
                  {95, 97, 97, 90, 90, 86},
                  {70, 55, 160, 160, 58, 70},
                  {97, 86, 92, 1, 5, 3, 1, 160, 55, 95, 2, 1, 2, 2}},
        StatsCase{"FirstSampleIsTheExtreme",
                  {99, 90, 99},
                  {40, 50, 40},
                  {99, 90, 96, 0, 1, 2, 0, 50, 40, 43, 1, 0, 0, 3}}),
    [](const auto& info) { return info.param.name; });

class AnalysisTest : public ::testing::Test {
 protected:
  testsupport::RecordingEnv env_;
};

// The four limits a run used, then the four counts against them.
std::vector<int> LimitsAndCounts(const AnalysisResults& r) {
  return {
      r.saturationsHigh,    r.saturationsLow,    r.prHigh,          r.prLow, g_stats.spo2AboveHigh,
      g_stats.spo2BelowLow, g_stats.prAboveHigh, g_stats.prBelowLow};
}

TEST_F(AnalysisTest, LimitsComeFromTheSettingsAtEachRun) {
  SetSignals({95, 96, 97, 89}, {61, 149, 150, 151});
  AnalysisResults results;
  AnalyseRecording(results);
  // A value equal to a limit is not counted: of 149, 150 and 151 one lies above 150. In the second
  // run 96 is likewise not above 96, which leaves 97 alone.
  EXPECT_EQ(LimitsAndCounts(results), (std::vector<int>{94, 88, 150, 60, 3, 0, 1, 0}));

  recordings::settings::Write(recordings::settings::kSaturationsHigh, 96);
  recordings::settings::Write(recordings::settings::kSaturationsLow, 90);
  recordings::settings::Write(recordings::settings::kPrHigh, 148);
  recordings::settings::Write(recordings::settings::kPrLow, 62);
  AnalyseRecording(results);
  EXPECT_EQ(LimitsAndCounts(results), (std::vector<int>{96, 90, 148, 62, 1, 1, 3, 1}));
}

TEST_F(AnalysisTest, SummariesAverageOverTheEvents) {
  // Two SpO2 events: {1, 10, 94, 94, drop 4} and {12, 12, 95, 91, drop 4}.
  SetSignals(Join({{98}, Repeat(94, 10), {99, 95, 91}, Repeat(95, 10)}), {});
  AnalysisResults results;
  AnalyseRecording(results);
  const EventSummary& s = results.spo2;
  ASSERT_EQ(s.count, 2);
  EXPECT_EQ(s.totalDuration, 22);
  EXPECT_EQ(s.avgDuration, 11);
  EXPECT_EQ(s.avgMaximum, 94);  // (94 + 95) / 2 cut down
  EXPECT_EQ(s.avgMinimum, 92);  // (94 + 91) / 2 cut down
  // The second event goes down to 91, 8 below the 99 before it, yet the largest drop is 4, so it
  // is not measured from that peak.
  EXPECT_EQ(s.largestDrop, 4);
  EXPECT_EQ(s.longestDuration, 12);
  // The recording has 24 samples, and each counts as one second: two events in 24 seconds make
  // about 300 an hour.
  const float hours = static_cast<float>(24 / 3600.0);
  EXPECT_FLOAT_EQ(s.perHour, static_cast<float>(2 / hours));
  EXPECT_EQ(results.pulse.count, 0);
  EXPECT_EQ(results.pulse.perHour, 0.0f);
  EXPECT_EQ(results.pulse.avgDuration, 0);
}

TEST_F(AnalysisTest, EmptyAndSingleSampleRecordingsGiveZeroSummaries) {
  for (const std::vector<int>& spo2 : {std::vector<int>{}, std::vector<int>{93}}) {
    SetSignals(spo2, {});
    AnalysisResults results;
    AnalyseRecording(results);
    for (const EventSummary* s : {&results.spo2, &results.pulse}) {
      EXPECT_EQ(s->count, 0);
      EXPECT_EQ(s->head, nullptr);
      EXPECT_EQ(s->perHour, 0.0f);
      EXPECT_EQ(s->totalDuration + s->avgDuration + s->avgMaximum + s->avgMinimum + s->largestDrop +
                    s->longestDuration,
                0);
    }
  }
}

TEST_F(AnalysisTest, ASecondRunReplacesTheFirst) {
  SetSignals(Join({kFallTo94, Repeat(93, 10), {97}}), Join({kPulseFall, Repeat(80, 4)}));
  AnalysisResults results;
  AnalyseRecording(results);
  // Turned into values before the second run, which replaces the nodes. The copy in the next line
  // still holds the head pointer of the first run, so just its numbers may be used afterwards.
  const std::vector<Event> spo2 = ListOf(results.spo2), pulse = ListOf(results.pulse);
  const EventSummary before = results.spo2;
  // The same results object goes in again without being cleared; a run that added to the old list
  // or totals would double them.
  AnalyseRecording(results);
  EXPECT_EQ(ListOf(results.spo2), spo2);
  EXPECT_EQ(ListOf(results.pulse), pulse);
  EXPECT_EQ(results.spo2.count, before.count);
  EXPECT_EQ(results.spo2.totalDuration, before.totalDuration);

  // A recording without events leaves no node of the earlier run behind.
  SetSignals(Repeat(97, 20), {});
  AnalyseRecording(results);
  EXPECT_EQ(results.spo2.head, nullptr);
  EXPECT_EQ(results.pulse.head, nullptr);
  EXPECT_EQ(results.spo2.count, 0);
}

TEST_F(AnalysisTest, FallSizesComeFromTheSettings) {
  SetSignals(Join({{98}, Repeat(95, 10)}), {});
  AnalysisResults results;
  AnalyseRecording(results);
  // The fall from 98 to 95 is 3 and stays below the default size of 4; once the setting is 3, the
  // same recording gives an event of ten samples.
  EXPECT_EQ(results.spo2.count, 0);
  recordings::settings::Write(recordings::settings::kDesaturationsEvent, 3);
  AnalyseRecording(results);
  EXPECT_EQ(ListOf(results.spo2), (std::vector<Event>{{1, 10, 95, 95, 3}}));
}

}  // namespace
