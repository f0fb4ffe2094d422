// The sample table through the recording canvas. Its header ends at y 189,
// so a window 453 high leaves a table area of 264 units: 12 rows, 20 samples
// a page, two halves of 490 with columns of 98.
#include <gtest/gtest.h>

#include "tests/views/view_env.h"
#include "views/table_fonts.h"
#include "views/table_layout.h"

namespace {

using recordings::g_curPage;
using views::DrawOp;
using views::Rect;
using views::TableKey;
using views::TableLayout;
using views::ViewMode;
using viewtest::MakeRecording;

// Checks what the table view draws, counts and pages by comparing recorded canvas calls and layout
// fields with worked-out positions. A test makes a recording, may set the global page number,
// paints through the fixture, then reads the canvas or sends keys and wheel turns to the layout.
// The paint also stores the page count that paging and the roll step work with, so the tests of
// those paint first. The page number lives outside the layout; page count and roll step live in it
// and carry over from paint to paint.
constexpr Rect kWindow{0, 0, 1000, 453};

class TableTest : public viewtest::ViewTest {
 protected:
  // Empties the canvas first, so a check sees the latest paint alone. The result has no value when
  // no table or report is drawn: another view mode, or a window too small for the table.
  std::optional<views::PageInfo> Paint(ViewMode mode = ViewMode::Table, Rect rc = kWindow) {
    canvas_.Clear();
    return layout_.Draw(canvas_, rc, false, mode, results_);
  }
  // Sample numbers in the item column of half h, top to bottom.
  std::vector<std::string> Items(int h) const {
    std::vector<std::string> out;
    // The font test keeps out the heading "Item", which stands above the numbers in the label
    // font.
    for (const auto& c : canvas_.CallsOf(DrawOp::DrawText))
      if (c.font == views::table::m_fontCell && c.rect.left == 10 + 490 * h) out.push_back(c.text);
    return out;
  }
  static std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  }
  recordings::AnalysisResults results_;
  TableLayout layout_;
};

TEST_F(TableTest, TwelveRowsHoldTwentySamplesAPage) {
  MakeRecording(41);
  EXPECT_EQ(Paint(), (views::PageInfo{0, 3}));
  EXPECT_EQ(layout_.m_rcTable, (Rect{10, 189, 990, 453}));
  EXPECT_EQ(Items(0), Numbers(1, 10));
  EXPECT_EQ(Items(1), Numbers(11, 20));
  g_curPage = 1;
  Paint();
  EXPECT_EQ(Items(0), Numbers(21, 30));
  EXPECT_EQ(Items(1), Numbers(31, 40));
  // The last page: sample 41, the recording's last, and empty rows after it.
  g_curPage = 2;
  EXPECT_EQ(Paint(), (views::PageInfo{2, 3}));
  EXPECT_EQ(Items(0), Numbers(41, 41));
  EXPECT_TRUE(Items(1).empty());
}

TEST_F(TableTest, CellsShowTheSampleInFiveColumns) {
  MakeRecording(41);
  g_curPage = 1;
  Paint();
  const auto first = viewtest::TextAt(canvas_, "21", 10);
  ASSERT_TRUE(first);
  // Item 21 is sample index 20, the first on page 1. It stands 2 * 22 = 44 units below the table's
  // top, because the empty row and the headings come before it.
  EXPECT_EQ(first->rect, (Rect{10, 189 + 44, 108, 189 + 66}));
  EXPECT_EQ(first->flags, views::text::kCenter | views::text::kVCenter | views::text::kSingleLine);
  const auto s = viewtest::Sample(20);
  EXPECT_TRUE(viewtest::TextAt(canvas_, "2012/05/03", 108));
  EXPECT_TRUE(viewtest::TextAt(canvas_, viewtest::TimeOf(20), 206));
  EXPECT_TRUE(viewtest::TextAt(canvas_, std::to_string(s.spo2), 304));
  EXPECT_TRUE(viewtest::TextAt(canvas_, std::to_string(s.pulse), 402));
}

TEST_F(TableTest, GridOutlinesEveryCellBelowTheEmptyFirstRow) {
  MakeRecording(5);
  Paint();
  const auto frames = canvas_.CallsWithPen(DrawOp::FrameRect, views::table::kGridPen);
  // Two halves, 11 framed rows and five columns make 110 cells. Five samples fill half of one
  // half's ten sample rows, so the count also shows that rows without a sample get their frames.
  EXPECT_EQ(frames.size(), 2u * 11 * 5);
  EXPECT_EQ(frames.front().rect, (Rect{10, 211, 108, 233}));
  for (const char* heading : {"Item", "Date", "Time", "SpO2", "PR"}) {
    const auto t = canvas_.FindText(heading);
    ASSERT_TRUE(t) << heading;
    EXPECT_EQ(t->rect.top, 211);
    EXPECT_EQ(t->font, views::table::m_fontLabel);
  }
  const auto fills = canvas_.CallsOf(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].fill, (views::Rgb{202, 200, 159}));
}

TEST_F(TableTest, HeaderShowsTheYearWithItsCentury) {
  MakeRecording(41);
  recordings::g_reportTitle = "Clinic";
  Paint();
  EXPECT_EQ(layout_.m_rcTitle, (Rect{20, 0, 990, 40}));
  EXPECT_EQ(layout_.m_rcUser, (Rect{10, 41, 990, 134}));
  EXPECT_EQ(layout_.m_rcDate, (Rect{10, 149, 990, 189}));
  EXPECT_EQ(viewtest::TextAt(canvas_, "2012/05/03", 110)->font, views::table::m_fontValue);
  EXPECT_TRUE(viewtest::TextAt(canvas_, viewtest::TimeOf(40), 10 + 730 + 88));
  EXPECT_TRUE(canvas_.FindText("Clinic"));
  std::vector<std::vector<views::Point>> rules;
  for (const auto& c : canvas_.CallsWithPen(DrawOp::Line, views::kDefaultPen))
    rules.push_back(c.points);
  EXPECT_EQ(rules, (std::vector<std::vector<views::Point>>{{{10, 40}, {990, 40}},
                                                           {{10, 139}, {990, 139}}}));
}

TEST_F(TableTest, HeaderDrawsANameBeyondAsciiOnScreenAndOnPaper) {
  MakeRecording(41);
  viewtest::SetNameAsTheFileHoldsIt();
  for (const bool printing : {false, true}) {
    // Without this the second pass could find the name drawn by the first.
    canvas_.Clear();
    layout_.Draw(canvas_, kWindow, printing, views::ViewMode::Table, results_);
    EXPECT_TRUE(canvas_.FindText(viewtest::kNameUtf8)) << "printing " << printing;
  }
}

TEST_F(TableTest, PageCountFollowsTheRecording) {
  struct Case {
    int samples, pages;
  };
  // 40 samples fill two pages exactly and add no third. The empty recording stands last because
  // the check after the loop reads the canvas it leaves.
  for (const auto& c : {Case{41, 3}, Case{40, 2}, Case{1, 1}, Case{0, 0}}) {
    MakeRecording(c.samples);
    EXPECT_EQ(Paint(), (views::PageInfo{0, c.pages})) << c.samples;
  }
  EXPECT_TRUE(Items(0).empty());
}

TEST_F(TableTest, TooFewRowsKeepThePageCountAndPostNothing) {
  MakeRecording(41);
  Paint();
  // 65 / 22 gives two whole rows, which the empty row and the headings use up. With no row for
  // samples the paint returns nothing and leaves the count of the paint before it.
  EXPECT_FALSE(Paint(ViewMode::Table, Rect{0, 0, 1000, 189 + 65}));  // two rows
  EXPECT_EQ(layout_.m_nPageCount, 3);
  EXPECT_TRUE(Items(0).empty());
  EXPECT_FALSE(Paint(ViewMode::Table, Rect{0, 0, 5, 5}));  // smaller than the header
}

TEST_F(TableTest, PagingWithRollStepThreeOverFivePages) {
  MakeRecording(100);
  Paint();
  ASSERT_EQ(layout_.m_nPageCount, 5);
  ASSERT_FALSE(layout_.ConfirmRollStep(3));
  // With step 3, page 3 would go to 6 and stops at 4, the last of five. Wheeling up then gives 4 -
  // 3 = 1, PageUp stops at 0, and wheeling down gives 3.
  g_curPage = 3;
  const auto u = layout_.PageDown(ViewMode::Table);
  EXPECT_EQ(g_curPage, 4);
  EXPECT_EQ(u.invalidate, std::vector<Rect>{layout_.m_rcTable});
  EXPECT_EQ(u.pageInfo, (views::PageInfo{4, 5}));
  layout_.KeyDown(ViewMode::Table, TableKey::PageDown);
  EXPECT_EQ(g_curPage, 4);
  layout_.Wheel(ViewMode::Table, 120);
  EXPECT_EQ(g_curPage, 1);
  layout_.KeyDown(ViewMode::Table, TableKey::PageUp);
  EXPECT_EQ(g_curPage, 0);
  layout_.Wheel(ViewMode::Table, -120);
  EXPECT_EQ(g_curPage, 3);
  EXPECT_FALSE(layout_.KeyDown(ViewMode::Table, TableKey::Other).pageInfo);
  EXPECT_EQ(g_curPage, 3);
}

TEST_F(TableTest, EmptyRecordingStaysOnPageZeroOfZero) {
  MakeRecording(0);
  Paint();
  // The last page index, count minus one, would be -1 here; the page must stay at 0.
  EXPECT_EQ(layout_.PageDown(ViewMode::Table).pageInfo, (views::PageInfo{0, 0}));
  EXPECT_EQ(g_curPage, 0);
}

TEST_F(TableTest, ReportModePagesNothingButTheRollStepDialogStillAnswers) {
  MakeRecording(100);
  EXPECT_EQ(Paint(ViewMode::Report), (views::PageInfo{0, 1}));
  EXPECT_FALSE(layout_.PageDown(ViewMode::Report).pageInfo);
  EXPECT_FALSE(layout_.Wheel(ViewMode::Report, -1).pageInfo);
  EXPECT_EQ(g_curPage, 0);
  // The report paint answers one page but leaves the limit of the roll step at 0, so even step 1
  // is refused.
  EXPECT_EQ(layout_.ConfirmRollStep(1), "Please input a num which is between 1 and 0");
}

TEST_F(TableTest, RollStepAboveThePageCountIsRefused) {
  MakeRecording(100);
  Paint();
  EXPECT_EQ(layout_.ConfirmRollStep(7), "Please input a num which is between 1 and 5");
  EXPECT_EQ(layout_.m_nRollStep, 1);
}

TEST_F(TableTest, OtherModesDrawNothing) {
  MakeRecording(10);
  EXPECT_FALSE(Paint(ViewMode::Trend));
  EXPECT_TRUE(canvas_.Calls().empty());
}

TEST_F(TableTest, PageKeptPastTheEndAfterAResizeShowsNoSamples) {
  MakeRecording(41);
  g_curPage = 2;
  // 30 rows leave 28 for samples in each half, 56 a page, so 41 samples need one page. The paint
  // does not pull the page number back: page 2 would start at sample index 112, past the end.
  EXPECT_EQ(Paint(ViewMode::Table, Rect{0, 0, 1000, 189 + 22 * 30}), (views::PageInfo{2, 1}));
  EXPECT_TRUE(Items(0).empty());
  EXPECT_TRUE(Items(1).empty());
}

}  // namespace
