// Paging, roll step, cursor read-out and keys of the trend view, on the
// 1000 x 700 layout (plots from column 70, 840 samples per screen).
#include <gtest/gtest.h>

#include "tests/views/view_env.h"
#include "views/trend_layout.h"

namespace {

using recordings::g_curPage;
using recordings::g_samples;
using views::TrendKey;
using views::TrendLayout;
using viewtest::MakeRecording;

// Exercises the trend view's input: mouse picks, keys, wheel, roll step and resize. Except for the
// initial-update test, the tests make a recording and paint it, since the paint gives the layout
// the plot rectangles and page count that later input is measured against. Input then moves the
// global page number, the markers and the read-out strings, and returns an update saying what to
// redraw. Hiding the markers and emptying the read-out are separate effects and are checked
// separately.
constexpr int kL = 70, kN = 840;

class TrendInputTest : public viewtest::ViewTest {
 protected:
  void Paint() {
    canvas_.Clear();
    layout_.Draw(canvas_, {0, 0, 1000, 700}, false);
  }
  // Picks the sample under column x on the page shown, exactly on its curve.
  views::ViewUpdate PickColumn(int x) {
    // Column 70 holds the page's first sample: on page 1, x = 73 gives 840 + 73 - 70 = 843. Needs
    // a paint beforehand, because the y comes from the plot's position.
    const int s = kN * g_curPage + x - kL;
    return layout_.MouseMove(x, layout_.SpO2PointY(s));
  }
  TrendLayout layout_;
};

TEST_F(TrendInputTest, RollStepThreeOverSevenPages) {
  MakeRecording(6 * kN + 1);
  Paint();
  ASSERT_EQ(layout_.m_nPages, 7);
  ASSERT_FALSE(layout_.ConfirmRollStep(3));
  struct Case {
    bool down;
    int from, to;
  };
  for (const auto& c : {Case{true, 4, 6}, Case{false, 4, 1}, Case{false, 1, 0}, Case{true, 6, 6},
                        Case{false, 0, 0}}) {
    // Each case sets its own start page. With step 3, page 4 would go to 7 and stops at 6, and
    // page 1 stops at 0. Paging that cannot move still redraws everything and reports the page.
    g_curPage = c.from;
    const auto u = c.down ? layout_.PageDown() : layout_.PageUp();
    EXPECT_EQ(g_curPage, c.to) << c.down << " from " << c.from;
    EXPECT_TRUE(u.invalidateAll);
    EXPECT_EQ(u.pageInfo, (views::PageInfo{c.to, 7}));
  }
}

TEST_F(TrendInputTest, PageDownEmptiesTheReadOutPageUpKeepsIt) {
  MakeRecording(900);
  Paint();
  PickColumn(kL + 3);
  ASSERT_EQ(layout_.m_strSpO2, std::to_string(g_samples[3].spo2));
  layout_.PageUp();  // on page 0: stays, hides the markers, keeps the read-out
  EXPECT_EQ(g_curPage, 0);
  EXPECT_EQ(layout_.m_nSpO2MarkX, -100);
  EXPECT_EQ(layout_.m_strSpO2, std::to_string(g_samples[3].spo2));
  PickColumn(kL + 3);
  g_curPage = 1;
  layout_.PageDown();  // on the last page: stays, hides, empties
  EXPECT_EQ(g_curPage, 1);
  EXPECT_EQ(layout_.m_nPulseMarkX, -100);
  EXPECT_EQ(layout_.m_strDate, "");
  EXPECT_EQ(layout_.m_strSpO2, "");
}

TEST_F(TrendInputTest, WheelTowardTheUserPagesDown) {
  MakeRecording(3 * kN);
  Paint();
  layout_.Wheel(-120);
  EXPECT_EQ(g_curPage, 1);
  // A turn of 0 counts as down; a positive one pages up.
  layout_.Wheel(0);
  EXPECT_EQ(g_curPage, 2);
  layout_.Wheel(120);
  EXPECT_EQ(g_curPage, 1);
}

TEST_F(TrendInputTest, EmptyRecordingPagesStayOnPageZero) {
  MakeRecording(0);
  Paint();
  // Paging reports one page for an empty recording, while painting it reports none.
  EXPECT_EQ(layout_.PageDown().pageInfo, (views::PageInfo{0, 1}));
  EXPECT_EQ(layout_.PageUp().pageInfo, (views::PageInfo{0, 1}));
}

TEST_F(TrendInputTest, RollStepAboveThePageCountIsRefused) {
  MakeRecording(11 * kN + 1);
  Paint();
  ASSERT_EQ(layout_.RollStep().maxStep, 12);
  EXPECT_EQ(layout_.ConfirmRollStep(15), "Please input a num which is between 1 and 12");
  EXPECT_EQ(layout_.ConfirmRollStep(-1), "Please input a num which is between 1 and 12");
  EXPECT_EQ(layout_.m_nRollStep, 1);
  EXPECT_FALSE(layout_.ConfirmRollStep(12));
  EXPECT_EQ(layout_.m_nRollStep, 12);

  // A layout that was never painted counts 0 pages, so its limit is 0 and even step 1 is refused.
  TrendLayout empty;
  EXPECT_EQ(empty.ConfirmRollStep(1), "Please input a num which is between 1 and 0");
}

TEST_F(TrendInputTest, OnlyTheExactCurvePointPicks) {
  MakeRecording(900);
  Paint();
  PickColumn(kL + 5);  // the read-out that must survive a miss
  const int x = kL + 100, s = 100;
  struct Case {
    int dy;
    bool picks;
  };
  for (const auto& curve : {0, 1}) {
    const int y = curve == 0 ? layout_.SpO2PointY(s) : layout_.PulsePointY(s);
    // The misses come before the hit, so the read-out they must leave alone is still that of
    // sample 5.
    for (const auto& c : {Case{-1, false}, Case{1, false}, Case{0, true}}) {
      const auto before = layout_.m_strTime;
      const auto u = layout_.MouseMove(x, y + c.dy);
      if (c.picks) {
        EXPECT_EQ(layout_.m_strTime, viewtest::TimeOf(s));
        EXPECT_EQ(layout_.m_strDate, "2012/05/03");
        EXPECT_EQ(u.invalidate.size(), 8u);
        EXPECT_EQ(layout_.m_nSpO2MarkX, x);
        EXPECT_EQ(layout_.m_nPulseMarkX, x);
        EXPECT_EQ(layout_.m_nPulseMarkY, layout_.PulsePointY(s));
      } else {
        EXPECT_EQ(layout_.m_strTime, before) << curve << " dy " << c.dy;
        EXPECT_TRUE(u.invalidate.empty());
      }
    }
    // Puts sample 5 back. Otherwise the read-out would already show sample 100, and the hit on the
    // second curve would change no text.
    PickColumn(kL + 5);
  }
}

TEST_F(TrendInputTest, PickShowsTheStoredValueAndRunsTheShaftToTheFartherEdge) {
  MakeRecording(900);
  g_samples[20].spo2 = 127;
  g_samples[20].pulse = 40;
  Paint();
  const auto& plot = layout_.m_rcSpO2Plot;
  // The value 127 is drawn at the plot's top edge, so its shaft down is the full 140 units long.
  // Pulse 40 lies 40 * 140 / 300 = 18 units above the bottom, so its shaft runs 140 - 18 = 122
  // units up.
  layout_.MouseMove(kL + 20, plot.bottom - 140);  // the 100 line
  EXPECT_EQ(layout_.m_strSpO2, "127");
  EXPECT_EQ(layout_.m_strPulse, "40");
  EXPECT_EQ(layout_.m_bSpO2MarkDown, 1);  // upper half: down to the bottom
  EXPECT_EQ(layout_.m_nSpO2MarkLen, 140);
  EXPECT_EQ(layout_.m_bPulseMarkDown, 0);  // lower half: up to the top
  EXPECT_EQ(layout_.m_nPulseMarkLen, layout_.PulsePointY(20) - layout_.m_rcPulsePlot.top);
}

TEST_F(TrendInputTest, PlotEdgesPickTheFirstSampleOfThisPageAndOfTheNext) {
  MakeRecording(3 * kN);
  g_curPage = 1;
  Paint();
  PickColumn(kL);
  EXPECT_EQ(layout_.m_strTime, viewtest::TimeOf(kN));
  // The plot is one column wider than its 840 samples. Column 910 belongs to sample 1680, the
  // first of page 2, and can be picked without turning the page.
  PickColumn(kL + kN);
  EXPECT_EQ(layout_.m_strTime, viewtest::TimeOf(2 * kN));
}

TEST_F(TrendInputTest, ValueOnTheBottomEdgeIsPickedOnlyThroughTheOtherCurve) {
  MakeRecording(900);
  g_samples[30].spo2 = 0;
  Paint();
  const int x = kL + 30;
  // The value 0 lies on the bottom edge, which the plot rectangle leaves out, so pointing at it
  // misses. A hit on the pulse curve in the same column fills both values and places both markers.
  EXPECT_TRUE(layout_.MouseMove(x, layout_.m_rcSpO2Plot.bottom).invalidate.empty());
  EXPECT_EQ(layout_.m_strSpO2, "");
  layout_.MouseMove(x, layout_.PulsePointY(30));
  EXPECT_EQ(layout_.m_strSpO2, "0");
  EXPECT_EQ(layout_.m_nSpO2MarkY, layout_.m_rcSpO2Plot.bottom);
}

TEST_F(TrendInputTest, PointsPastTheRecordingPickNothing) {
  MakeRecording(841);
  g_curPage = 1;
  Paint();
  // Page 1 holds sample 840 alone, in column 70; column 71 would be sample 841, past the end.
  EXPECT_TRUE(layout_.MouseMove(kL + 1, layout_.m_rcSpO2Plot.bottom - 1).invalidate.empty());
  EXPECT_EQ(layout_.m_strTime, "");
}

TEST_F(TrendInputTest, ArrowKeysMoveTheCursorAndTurnPages) {
  struct Case {
    const char* what;
    int page;
    int markColumn;  // 0: no marker shown
    TrendKey key;
    int pageAfter, columnAfter;
  };
  // With no marker, the move starts from the page's first sample. The right edge already shows
  // sample 1680, the first of page 2, so Right goes on to 1681, in column 71 of that page. Left
  // from sample 840 goes to 839, in column 909 of page 0.
  const Case cases[] = {
      {"right, no marker", 1, 0, TrendKey::Right, 1, kL + 1},
      {"left, no marker, page after the first", 1, 0, TrendKey::Left, 0, kL + kN - 1},
      {"right at the right edge", 1, kL + kN, TrendKey::Right, 2, kL + 1},
      {"left at the left edge", 1, kL, TrendKey::Left, 0, kL + kN - 1},
      {"left inside", 1, kL + 7, TrendKey::Left, 1, kL + 6},
      {"right inside", 0, kL + 7, TrendKey::Right, 0, kL + 8},
  };
  for (const auto& c : cases) {
    // A fresh layout keeps the marker and cursor of one case out of the next.
    layout_ = TrendLayout();
    MakeRecording(3 * kN);
    g_curPage = c.page;
    Paint();
    if (c.markColumn) PickColumn(c.markColumn);
    const auto u = layout_.KeyDown(c.key);
    EXPECT_EQ(g_curPage, c.pageAfter) << c.what;
    EXPECT_EQ(layout_.m_nSpO2MarkX, c.columnAfter) << c.what;
    EXPECT_EQ(layout_.m_strTime, viewtest::TimeOf(kN * c.pageAfter + c.columnAfter - kL)) << c.what;
    EXPECT_EQ(u.pageInfo.has_value(), c.page != c.pageAfter) << c.what;
  }
}

TEST_F(TrendInputTest, LeftArrowOnTheFirstSampleStays) {
  MakeRecording(900);
  Paint();
  layout_.KeyDown(TrendKey::Left);
  EXPECT_EQ(g_curPage, 0);
  EXPECT_EQ(layout_.m_nCursorSample, 0);
  EXPECT_EQ(layout_.m_nSpO2MarkX, kL);  // sample 0 picked where the cursor stands
  EXPECT_TRUE(layout_.KeyDown(TrendKey::Other).invalidate.empty());
}

TEST_F(TrendInputTest, PageKeysPageAndResizeHidesTheMarkers) {
  MakeRecording(3 * kN);
  Paint();
  layout_.KeyDown(TrendKey::PageDown);
  EXPECT_EQ(g_curPage, 1);
  PickColumn(kL + 9);
  layout_.KeyDown(TrendKey::PageUp);
  EXPECT_EQ(g_curPage, 0);
  PickColumn(kL + 9);
  EXPECT_TRUE(layout_.Size().invalidateAll);
  EXPECT_EQ(layout_.m_nSpO2MarkX, -100);
  EXPECT_EQ(layout_.m_nPulseMarkLen, 0);
  EXPECT_EQ(layout_.m_bSpO2MarkDown, 0);
  // The read-out outlives the hidden markers, as it does after PageUp.
  EXPECT_FALSE(layout_.m_strTime.empty());
}

TEST_F(TrendInputTest, InitialUpdateCountsPagesFromTheClientWidth) {
  MakeRecording(841);
  // Works without a paint. Width 1000 gives 840 samples a screen, so 841 need a second page; width
  // 1092 gives 960 and one page.
  EXPECT_EQ(layout_.InitialUpdate({0, 0, 1000, 700}), (views::PageInfo{0, 2}));
  EXPECT_EQ(layout_.InitialUpdate({0, 0, 1092, 746}), (views::PageInfo{0, 1}));
}

}  // namespace
