// The trend view's layout and drawing on a 1000 x 700 window: header box at
// (10, 5, 990, 199), SpO2 plot (70, 275)-(910, 415), pulse plot
// (70, 513)-(910, 653), plot height 140, 840 samples per screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/views/view_env.h"
#include "views/trend_layout.h"

namespace {

using recordings::g_curPage;
using recordings::g_samples;
using views::DrawOp;
using views::Point;
using views::Rect;
using views::TrendLayout;
using viewtest::MakeRecording;
using viewtest::TimeOf;

// Compares the trend view's recorded drawing with positions worked out from the window size and
// the samples. The first two tests call the static calculations directly; the others make a
// recording, may set the page number or change samples, and paint. Each paint empties the canvas
// and lays the view out for the rectangle it is given, so one layout can go from screen to paper
// within a test. Pens and fonts tell the kinds of drawing apart, and the helpers rely on them to
// pick out labels and ticks.
constexpr Rect kWindow{0, 0, 1000, 700};
constexpr int kL = 70;
constexpr int kSpO2Bottom = 415, kPulseBottom = 653, kH = 140;

class TrendDrawTest : public viewtest::ViewTest {
 protected:
  views::PageInfo Paint(bool printing = false, Rect rc = kWindow) {
    canvas_.Clear();
    return layout_.Draw(canvas_, rc, printing);
  }
  std::vector<views::DrawCall> TimeLabels() const {
    // Keeps the order of drawing, SpO2 panel before pulse panel, which the tests rely on when they
    // index the labels.
    std::vector<views::DrawCall> out;
    for (const auto& c : canvas_.CallsOf(DrawOp::DrawText))
      if (c.font == TrendLayout::m_fontTime) out.push_back(c);
    return out;
  }
  // Vertical default-pen lines hanging from the axis at `axisY`.
  int TicksBelow(int axisY) const {
    int n = 0;
    // Ticks of the value axes use the same pen but run sideways, so a time tick must start and end
    // at the same x.
    for (const auto& c : canvas_.CallsWithPen(DrawOp::Line, views::kDefaultPen))
      if (c.points[0].y == axisY && c.points[1].y > axisY && c.points[0].x == c.points[1].x) ++n;
    return n;
  }
  TrendLayout layout_;
};

struct WidthCase {
  int width, samples;
};

TEST(TrendSamplesPerScreen, EightyNinePercentInWholeMinutes) {
  // Widths under 68 give no whole minute; the plot keeps one.
  for (const auto& c : {WidthCase{1000, 840}, WidthCase{68, 60}, WidthCase{1092, 960},
                        WidthCase{67, 60}, WidthCase{0, 60}, WidthCase{1280, 1080}}) {
    EXPECT_EQ(TrendLayout::SamplesPerScreen(c.width), c.samples) << c.width;
  }
}

TEST(TrendPageCount, RemainderAddsAPage) {
  struct Case {
    int samples, perScreen, pages;
  };
  // 617 pages of 840 hold 518280 samples; the 120 left over need page 618.
  for (const auto& c : {Case{840, 840, 1}, Case{841, 840, 2}, Case{0, 840, 0}, Case{1, 60, 1},
                        Case{518400, 840, 618}}) {
    EXPECT_EQ(TrendLayout::PageCount(c.samples, c.perScreen), c.pages) << c.samples;
  }
}

TEST_F(TrendDrawTest, PaintLaysOutBothPlotsAndPostsThePage) {
  MakeRecording(841);
  EXPECT_EQ(Paint(), (views::PageInfo{0, 2}));
  EXPECT_EQ(layout_.m_nSamplesPerScreen, 840);
  EXPECT_EQ(layout_.m_rcHeader, (Rect{10, 5, 990, 199}));
  // The right edge is exclusive: 840 columns from 70 on, and one more at 910 for the next page's
  // first sample.
  EXPECT_EQ(layout_.m_rcSpO2Plot, (Rect{70, 275, 911, 415}));
  EXPECT_EQ(layout_.m_rcPulsePlot, (Rect{70, 513, 911, 653}));
  const auto fills = canvas_.CallsOf(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0].rect, kWindow);
  EXPECT_EQ(fills[0].fill, (views::Rgb{255, 182, 147}));
  EXPECT_EQ(fills[1].fill, (views::Rgb{184, 192, 169}));
  EXPECT_EQ(fills[2].rect, (Rect{10, 209, 990, 454}));
  EXPECT_EQ(fills[2].fill, (views::Rgb{250, 245, 171}));
  EXPECT_EQ(fills[3].rect, (Rect{10, 464, 990, 695}));
  EXPECT_EQ(fills[3].fill, (views::Rgb{193, 250, 253}));
  EXPECT_EQ(canvas_.CallsOf(DrawOp::RaisedEdge).size(), 3u);
  EXPECT_EQ(canvas_.CallsWithPen(DrawOp::Line, views::trend::kAxisPen).size(), 4u);
  EXPECT_EQ(canvas_.CallsWithPen(DrawOp::Line, views::trend::kRulePen).size(), 2u);
}

TEST_F(TrendDrawTest, CurvesPutOneSampleInEachColumn) {
  MakeRecording(1700);
  g_curPage = 1;
  g_samples[840].spo2 = 127;  // drawn on the 100 line
  g_samples[845].pulse = 255;
  Paint();
  const auto spo2 = canvas_.PolylinePoints(views::trend::kSpO2CurvePen);
  ASSERT_EQ(spo2.size(), 841u);  // the page's 840 samples and the next page's first
  // The first point stands at column 71 and shares it with the second; from there on point k
  // stands at 70 + k. The value 127 is capped at 100 for drawing, which puts it the full 140 units
  // above the bottom.
  EXPECT_EQ(spo2[0], (Point{kL + 1, kSpO2Bottom - kH}));
  for (int k = 1; k <= 840; ++k) {
    const int v = std::min<int>(g_samples[840 + k].spo2, 100);
    ASSERT_EQ(spo2[k], (Point{kL + k, kSpO2Bottom - v * kH / 100})) << k;
  }
  const auto pulse = canvas_.PolylinePoints(views::trend::kPulseCurvePen);
  ASSERT_EQ(pulse.size(), 841u);
  // The pulse plot spans 0 to 300, so 255 lies 255 * 140 / 300 = 119 units above the bottom, at y
  // 534.
  EXPECT_EQ(pulse[5], (Point{kL + 5, kPulseBottom - 255 * kH / 300}));
  EXPECT_EQ(pulse[840], (Point{kL + 840, kPulseBottom - g_samples[1680].pulse * kH / 300}));
}

TEST_F(TrendDrawTest, LastPageOfOneSampleDrawsOnlyItsStartPoint) {
  MakeRecording(841);
  g_curPage = 1;
  Paint();
  const auto spo2 = canvas_.PolylinePoints(views::trend::kSpO2CurvePen);
  ASSERT_EQ(spo2.size(), 1u);
  EXPECT_EQ(spo2[0].x, kL + 1);
}

TEST_F(TrendDrawTest, TimeAxisHasATickEveryHalfMinuteAndALabelEveryMinute) {
  // One sample more than a screen holds, so that the label at the right edge has a sample 840 to
  // take its time from.
  MakeRecording(841);
  Paint();
  EXPECT_EQ(TicksBelow(kSpO2Bottom), 28);
  EXPECT_EQ(TicksBelow(kPulseBottom), 28);
  const auto labels = TimeLabels();
  ASSERT_EQ(labels.size(), 28u);  // 14 in each panel
  for (int k = 1; k <= 14; ++k) {
    const int x = kL + 60 * k;
    EXPECT_EQ(labels[k - 1].text, TimeOf(60 * k));
    EXPECT_EQ(labels[k - 1].rect, (Rect{x - 25, 422, x + 25, 432}));
    EXPECT_EQ(labels[14 + k - 1].rect, (Rect{x - 25, 662, x + 25, 673}));
  }
  // The last label, at the plot's right edge, is the next page's first sample.
  EXPECT_EQ(labels[13].text, TimeOf(840));
}

TEST_F(TrendDrawTest, LabelsStopWithTheRecording) {
  MakeRecording(600);
  Paint();
  // The tenth label would need sample 600, but the last index is 599. The ticks follow the plot's
  // width, not the recording, so all 28 remain.
  EXPECT_EQ(TimeLabels().size(), 2u * 9);  // samples 60 .. 540
  EXPECT_EQ(TicksBelow(kSpO2Bottom), 28);
}

TEST_F(TrendDrawTest, ValueAxesHaveTheirNumbersAndTicks) {
  MakeRecording(10);
  Paint();
  for (int k = 0; k <= 5; ++k) {
    const auto t = viewtest::TextAt(canvas_, std::to_string(100 - 20 * k), 20);
    ASSERT_TRUE(t) << k;
    EXPECT_EQ(t->rect, (Rect{20, 275 + k * 28 - 10, 55, 275 + k * 28 + 10}));
  }
  // Pulse ticks: 15 units at 300, 250, 150, 50 and 0, 5 units at 200 and 100.
  auto tickFrom = [&](int y) {
    // Stays at 1000 when no tick ends on the axis at this height, which then matches none of the
    // expected columns.
    int left = 1000;
    for (const auto& c : canvas_.CallsWithPen(DrawOp::Line, views::kDefaultPen))
      if (c.points[0].y == y && c.points[1] == (Point{70, y})) left = std::min(left, c.points[0].x);
    return left;
  };
  // 140 / 6 is cut to 23, so six steps would reach only y 651. The tick for 0 is therefore looked
  // for on the bottom edge, 653, and not at a multiple of the step.
  const int s = kH / 6;
  EXPECT_EQ(tickFrom(513), 55);
  EXPECT_EQ(tickFrom(513 + s), 55);
  EXPECT_EQ(tickFrom(513 + 2 * s), 65);
  EXPECT_EQ(tickFrom(513 + 4 * s), 65);
  EXPECT_EQ(tickFrom(653), 55);
}

TEST_F(TrendDrawTest, HeaderShowsTheRecordingsFirstAndLastSample) {
  MakeRecording(3700);
  recordings::g_reportTitle = "Night study";
  Paint();
  EXPECT_TRUE(canvas_.FindText("Night study"));
  EXPECT_TRUE(canvas_.FindText("2012/05/03"));
  EXPECT_TRUE(canvas_.FindText("00:00:00"));
  EXPECT_TRUE(canvas_.FindText("01:01:39"));  // sample 3699
  EXPECT_EQ(canvas_.FindText("Night study")->font, TrendLayout::m_fontTitle);
}

TEST_F(TrendDrawTest, HeaderDrawsANameBeyondAsciiOnScreenAndOnPaper) {
  MakeRecording(100);
  viewtest::SetNameAsTheFileHoldsIt();
  for (const bool printing : {false, true}) {
    Paint(printing);
    EXPECT_TRUE(canvas_.FindText(viewtest::kNameUtf8)) << "printing " << printing;
  }
}

TEST_F(TrendDrawTest, MarkersOnScreenOnlyNeverOnPaper) {
  MakeRecording(900);
  Paint();
  layout_.MouseMove(kL + 10, layout_.SpO2PointY(10));
  // The mouse move gets no canvas and only sets the markers; their lines appear with this paint.
  Paint();
  EXPECT_EQ(canvas_.CallsWithPen(DrawOp::Line, views::trend::kMarkerPen).size(), 6u);
  // The wider paper holds 960 samples, so the 900 that take two pages on screen take one here. The
  // layout keeps the paper's figures after the call.
  const auto paper = Paint(true, Rect{0, 0, 1092, 746});
  EXPECT_EQ(canvas_.CallsWithPen(DrawOp::Line, views::trend::kMarkerPen).size(), 0u);
  EXPECT_EQ(layout_.m_nSamplesPerScreen, 960);
  EXPECT_EQ(paper, (views::PageInfo{0, 1}));
}

// Faults mended: an empty recording, a page index past the end and a tiny
// window paint without reading outside the recording.
TEST_F(TrendDrawTest, NothingOutsideTheRecordingIsRead) {
  MakeRecording(0);
  EXPECT_EQ(Paint(), (views::PageInfo{0, 0}));
  EXPECT_TRUE(canvas_.PolylinePoints(views::trend::kSpO2CurvePen).empty());
  EXPECT_FALSE(canvas_.FindText("2012/05/03"));  // no first or last sample to show

  MakeRecording(841);
  // Page 5 would start at sample 5 * 840 = 4200, past the 841 there are.
  g_curPage = 5;
  Paint();
  EXPECT_TRUE(canvas_.PolylinePoints(views::trend::kSpO2CurvePen).empty());
  EXPECT_TRUE(TimeLabels().empty());

  g_curPage = 0;
  // A window 30 wide falls back to 60 samples a page: 841 fill 14 pages and leave one sample for a
  // fifteenth.
  EXPECT_EQ(Paint(false, Rect{0, 0, 30, 12}), (views::PageInfo{0, 15}));
  EXPECT_EQ(layout_.m_nSamplesPerScreen, 60);
}

}  // namespace
