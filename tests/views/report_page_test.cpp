// The analysis report page through the recording canvas. A print rectangle
// 650 wide makes the summary's plots 600 wide.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/profile.h"
#include "recordings/analysis.h"
#include "tests/views/view_env.h"
#include "views/report_page.h"
#include "views/table_fonts.h"

namespace {

using recordings::g_samples;
using recordings::g_stats;
using views::DrawOp;
using views::Point;
using views::Rect;
using views::ReportPage;
using viewtest::MakeRecording;
using viewtest::TimeOf;

constexpr Rect kPaper600{0, 0, 650, 900};

// gtest builds a new fixture for each test, so results_ and page_ start fresh. Tests fill
// results_, g_stats or g_samples first, call Paint, then query the calls that canvas_ recorded.
class ReportTest : public viewtest::ViewTest {
 protected:
  // g_stats is a global that outlives the fixture, so counts set by one test would otherwise show
  // up in the next.
  void SetUp() override { g_stats = recordings::RecordingStats{}; }
  views::PageInfo Paint(Rect rc = kPaper600, bool printing = true) {
    // Dropping the earlier calls lets a test paint twice and find only the second picture.
    canvas_.Clear();
    return page_.Draw(canvas_, rc, printing, results_);
  }
  // Appends at the tail, so events keep the order in which a test adds them. The first node
  // becomes the head with a null previous; later ones are linked both ways, and count grows with
  // each.
  void AddEvent(recordings::EventSummary& summary, int first, int length) {
    auto* node = new recordings::EventSpan{first, length, 0, 0, 0, nullptr, nullptr};
    if (!summary.head) {
      summary.head = node;
    } else {
      auto* last = summary.head;
      while (last->next) last = last->next;
      last->next = node;
      node->previous = last;
    }
    ++summary.count;
  }
  // The time labels under the summary, left to right.
  std::vector<std::string> TimeLabels() const {
    const auto g = page_.Summary();
    std::vector<std::string> out;
    // The labels are recognised only by their box, whose bottom lies one unit below g.B; the order
    // is that in which they were drawn.
    for (const auto& c : canvas_.CallsOf(DrawOp::DrawText))
      if (c.rect.bottom == g.B + 1) out.push_back(c.text);
    return out;
  }
  std::optional<views::DrawCall> Cell(const std::string& s) const { return canvas_.FindText(s); }

  recordings::AnalysisResults results_;
  ReportPage page_;
};

TEST_F(ReportTest, SheetIsAnA4PortraitOnTheGreyGround) {
  MakeRecording(100);
  EXPECT_EQ(Paint({0, 0, 1400, 1000}, false), (views::PageInfo{0, 1}));
  // The height is 1000 less 10 above and below, 980; the A4 ratio gives 980 * 210 / 297 = 692.9,
  // cut to 692, so the right edge is 420 + 692 = 1112.
  EXPECT_EQ(page_.m_rcSheet, (Rect{420, 10, 1112, 990}));
  const auto fills = canvas_.CallsOf(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  // The ground has to be filled first, or it would cover the sheet.
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 1400, 1000}));
  EXPECT_EQ(fills[0].fill, (views::Rgb{196, 196, 196}));
  EXPECT_EQ(fills[1].rect, (Rect{420, 10, 1112, 990}));
  EXPECT_EQ(fills[1].fill, views::kWhite);
  // On paper the sheet is the whole print rectangle.
  Paint({0, 0, 1092, 746}, true);
  EXPECT_EQ(page_.m_rcSheet, (Rect{0, 0, 1092, 746}));
}

TEST_F(ReportTest, EmptyRecordingShowsTheBlankSheet) {
  MakeRecording(0);
  EXPECT_EQ(Paint({0, 0, 1400, 1000}, false), (views::PageInfo{0, 1}));
  // Two calls leave room for the ground and the sheet alone: no header, table or plot. The page
  // info is still that of a one-page report.
  EXPECT_EQ(canvas_.Calls().size(), 2u);
}

TEST_F(ReportTest, HeaderDrawsANameBeyondAsciiOnScreenAndOnPaper) {
  MakeRecording(600);
  viewtest::SetNameAsTheFileHoldsIt();
  for (const bool printing : {false, true}) {
    Paint(kPaper600, printing);
    EXPECT_TRUE(canvas_.FindText(viewtest::kNameUtf8)) << "printing " << printing;
  }
}

TEST_F(ReportTest, SummaryOfAnHourStepsSixSamplesAColumn) {
  MakeRecording(3600);
  AddEvent(results_.spo2, 1200, 15);
  AddEvent(results_.pulse, 2400, 9);
  Paint();
  const auto g = page_.Summary();
  ASSERT_EQ(g.Wp, 600);
  // 3600 samples over 600 columns. An event's mark stands at x0 + first / d, so 1200 gives x0 +
  // 200 and 2400 gives x0 + 400.
  ASSERT_EQ(g.d, 6);

  const auto spo2Marks = canvas_.CallsWithPen(DrawOp::Line, views::report::kSpO2Pen);
  ASSERT_EQ(spo2Marks.size(), 1u);
  const int strip = g.T + g.ph + g.gap;
  // The mark is one vertical line through the strip under the SpO2 plot, placed by the event's
  // start; its length of 15 samples does not widen it.
  EXPECT_EQ(spo2Marks[0].points,
            (std::vector<Point>{{g.x0 + 200, strip}, {g.x0 + 200, strip + g.sh}}));
  const auto pulseMarks = canvas_.CallsWithPen(DrawOp::Line, views::report::kPulsePen);
  ASSERT_EQ(pulseMarks.size(), 1u);
  EXPECT_EQ(pulseMarks[0].points[0].x, g.x0 + 400);

  // Every sample is a point of the curve; sample 1,200 stands at x0 + 199.
  const auto curve = canvas_.PolylinePoints(views::report::kSpO2Pen);
  ASSERT_EQ(curve.size(), 3600u);
  EXPECT_EQ(curve[0].x, g.L + 21);
  // The plot spans 70 to 100 over ph units: 100 lies at g.T, 85 half way down and 70 at g.T +
  // g.ph. The curve runs one column left of the event marks, hence 199 here against 200 above.
  const int v = std::clamp<int>(g_samples[1200].spo2, 70, 100);
  EXPECT_EQ(curve[1200], (Point{g.x0 + 199, g.T + (100 - v) * g.ph / 30}));
  EXPECT_EQ(canvas_.PolylinePoints(views::report::kPulsePen).size(), 3600u);

  // The labels are 720 samples apart, which is 120 columns at six samples each, starting 60
  // columns in.
  EXPECT_EQ(TimeLabels(), (std::vector<std::string>{TimeOf(360), TimeOf(1080), TimeOf(1800),
                                                    TimeOf(2520), TimeOf(3240)}));
  // Ten ticks on the time axis, 4 units at the labelled ones and 2 between.
  const int Y = g.T + g.pt + (8 * g.ph) / 7 + g.gap;
  std::vector<int> lengths;
  // The axis line and other black lines share this pen, so only vertical lines starting at the
  // axis height count as ticks.
  for (const auto& c : canvas_.CallsWithPen(DrawOp::Line, views::report::kBlackPen))
    if (c.points[0].y == Y && c.points[0].x == c.points[1].x) lengths.push_back(c.points[1].y - Y);
  EXPECT_EQ(lengths, (std::vector<int>{2, 4, 2, 4, 2, 4, 2, 4, 2, 4}));
}

TEST_F(ReportTest, ShortRecordingStepsOneSampleAColumn) {
  MakeRecording(500);
  Paint();
  const auto g = page_.Summary();
  // 500 / 600 is 0 in whole numbers, but the step must be at least 1. The curve then fills only
  // part of the plot.
  ASSERT_EQ(g.d, 1);
  const auto curve = canvas_.PolylinePoints(views::report::kPulsePen);
  ASSERT_EQ(curve.size(), 500u);
  EXPECT_EQ(curve.back().x, g.x0 + 498);
  // The next label would fall on sample 540, past the end of the recording, so there are four
  // instead of five.
  EXPECT_EQ(TimeLabels(),
            (std::vector<std::string>{TimeOf(60), TimeOf(180), TimeOf(300), TimeOf(420)}));
}

TEST_F(ReportTest, ValuesOutsideThePlotsLieOnTheirEdges) {
  MakeRecording(4);
  struct Case {
    int spo2, pulse;
  };
  // One pair below both ranges, one above, then the exact limits. SpO2 65 must land where 70 does,
  // and pulse 220 where 180 does.
  const Case cases[] = {{65, 30}, {127, 220}, {70, 40}, {100, 180}};
  for (int i = 0; i < 4; ++i) {
    g_samples[i].spo2 = static_cast<std::uint8_t>(cases[i].spo2);
    g_samples[i].pulse = static_cast<std::uint8_t>(cases[i].pulse);
  }
  Paint();
  const auto g = page_.Summary();
  const auto spo2 = canvas_.PolylinePoints(views::report::kSpO2Pen);
  const auto pulse = canvas_.PolylinePoints(views::report::kPulsePen);
  ASSERT_EQ(spo2.size(), 4u);
  const int pulseTop = g.T + g.pt;
  const int spo2Y[] = {g.T + g.ph, g.T, g.T + g.ph, g.T};
  const int pulseY[] = {pulseTop + g.ph, pulseTop, pulseTop + g.ph, pulseTop};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(spo2[i].y, spo2Y[i]) << i;
    EXPECT_EQ(pulse[i].y, pulseY[i]) << i;
  }
}

TEST_F(ReportTest, EventsRightOfThePlotOrWithoutLengthAreNotMarked) {
  MakeRecording(3600);
  // Sample 10 would stand at x0 + 1, well inside the plot, so only its zero length keeps it
  // unmarked.
  AddEvent(results_.spo2, 10, 0);
  AddEvent(results_.spo2, 3000, 20);  // x0 + 300
  AddEvent(results_.spo2, 3599, 20);  // x0 + 359, right of the plot
  Paint({0, 0, 400, 900}, true);      // plots 350 wide, d = 10
  const auto g = page_.Summary();
  ASSERT_EQ(g.d, 10);
  const auto marks = canvas_.CallsWithPen(DrawOp::Line, views::report::kSpO2Pen);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].points[0].x, g.x0 + 300);
}

TEST_F(ReportTest, ThresholdLinesShowLimitAndCount) {
  MakeRecording(100);
  results_.saturationsHigh = 94;
  results_.saturationsLow = 88;
  results_.prHigh = 150;
  results_.prLow = 60;
  g_stats.spo2AboveHigh = 12;
  g_stats.spo2BelowLow = 3;
  g_stats.prAboveHigh = 0;
  g_stats.prBelowLow = 7;
  Paint();
  const auto line = Cell("SpO2  >  94         12");
  ASSERT_TRUE(line);
  // The area below the date block. Its middle is 20 + 620 / 2 = 330, so the threshold texts start
  // at 335.
  const Rect A{20, page_.m_rcDate.bottom, 640, 890};
  const int mid = A.left + A.Width() / 2;
  EXPECT_EQ(line->rect.left, mid + 5);
  EXPECT_EQ(line->rect.top, A.top + 14);
  EXPECT_EQ(line->flags, views::text::kSingleLine);
  EXPECT_TRUE(Cell("SpO2  <  88         3"));
  EXPECT_TRUE(Cell("Pulse  >  150         0"));
  EXPECT_TRUE(Cell("Pulse  <  60         7"));
  // The word is drawn as a text of its own beside each of the four lines, also where the count is
  // 0.
  int times = 0;
  for (const auto& t : canvas_.Texts()) times += t == "times";
  EXPECT_EQ(times, 4);
}

TEST_F(ReportTest, EventTableShowsSummariesAndStatistics) {
  MakeRecording(100);
  results_.spo2.perHour = 2.26f;
  results_.pulse.perHour = 0.0f;
  results_.spo2.longestDuration = 41;
  g_stats.spo2Max = 99;
  g_stats.prMin = 47;
  Paint();
  const int left = 20;
  const int half = 620 / 2;
  // half is 310, so colB is 186 and colC 124: column 2 texts start at 20 + 186 + 5 = 211 and
  // column 3 texts at 20 + 2 * 129 = 278. Rows are 14 units high, row n starting 14 * (n - 1)
  // below the date block.
  const int colB = half * 60 / 100, colC = half * 40 / 100;
  const auto perHour = Cell("2.3");
  ASSERT_TRUE(perHour);
  EXPECT_EQ(perHour->rect.left, left + colB + 5);                // column 2
  EXPECT_EQ(perHour->rect.top, page_.m_rcDate.bottom + 14 * 4);  // row 5
  // A rate of zero is printed with its decimal, not left blank.
  const auto zero = Cell("0.0");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->rect.left, left + 2 * (colC + 5));  // column 3
  EXPECT_EQ(Cell("41")->rect.top, page_.m_rcDate.bottom + 14 * 8);
  EXPECT_EQ(Cell("99")->rect.top, page_.m_rcDate.bottom + 14 * 9);
  EXPECT_EQ(Cell("47")->rect.left, left + 2 * (colC + 5));
  EXPECT_EQ(Cell("Event Data")->font, views::table::m_fontReportLabel);
  EXPECT_EQ(Cell("Max Time.Event.(Sec)")->font, views::table::m_fontReportValue);
}

TEST_F(ReportTest, DefinitionLinesFollowTheSettingsAtEveryPaint) {
  MakeRecording(100);
  Paint();
  EXPECT_TRUE(
      Cell("Desaturation Event:drop in SpO2 by at least 4% for a minimum duration of 10 seconds."));
  // Written between two paints of the same page object, so a value kept from the first paint would
  // fail below. Only the two thresholds change; the durations stay.
  ASSERT_TRUE(platform::WriteSetting("DesaturationsEvent", 5));
  ASSERT_TRUE(platform::WriteSetting("PulseEvent", 8));
  Paint();
  const auto first =
      Cell("Desaturation Event:drop in SpO2 by at least 5% for a minimum duration of 10 seconds.");
  const auto second =
      Cell("Pulse Event Change in rate by at least 8 bpm for a minimum duration of 8 seconds.");
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(first->rect, (Rect{20, page_.m_rcDate.bottom + 179, 640, 890}));
  EXPECT_EQ(second->rect.top, first->rect.top + 14);
}

TEST_F(ReportTest, HeaderDatesHaveATwoDigitYear) {
  MakeRecording(100);
  Paint();
  const auto date = Cell("12/05/03");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->backgroundColour, views::kWhite);
  EXPECT_EQ(date->backgroundMode, views::BackgroundMode::Opaque);
  // The last of the 100 samples has index 99, so this is the recording's end time.
  EXPECT_TRUE(Cell(TimeOf(99)));
  EXPECT_FALSE(Cell("2012/05/03"));
  // Title 40 high, patient block 73 high; rules 5 and 15 units above their bottoms.
  EXPECT_EQ(page_.m_rcTitle, (Rect{20, 0, 640, 40}));
  EXPECT_EQ(page_.m_rcUser, (Rect{10, 41, 640, 114}));
  // The date block starts on the patient block's rule, 114 - 15 = 99, so the two rectangles
  // overlap by 15 units.
  EXPECT_EQ(page_.m_rcDate, (Rect{10, 99, 640, 139}));
  const auto lines = canvas_.CallsWithPen(DrawOp::Line, views::report::kBlackPen);
  ASSERT_GE(lines.size(), 2u);
  // Indexing relies on drawing order: the title's rule, then the patient block's, come before any
  // other black line.
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{10, 35}, {640, 35}}));
  EXPECT_EQ(lines[1].points, (std::vector<Point>{{10, 99}, {640, 99}}));
}

TEST_F(ReportTest, SheetTooNarrowForAPlotDrawsNoSummary) {
  MakeRecording(3600);
  // The plots are 50 narrower than the paper, as 650 gives 600 and 400 gives 350; here that would
  // be -5, leaving no columns to spread samples over. The section's heading is drawn all the same.
  Paint({0, 0, 45, 900}, true);
  EXPECT_TRUE(canvas_.PolylinePoints(views::report::kSpO2Pen).empty());
  EXPECT_TRUE(Cell("Graphic Summary"));
}

}  // namespace
