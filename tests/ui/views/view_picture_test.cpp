// The pictures the views paint on screen: their colours at points the
// layout computes.
#include "tests/ui/views/view_fixture.h"

#include "views/report_page.h"
#include "views/table_layout.h"
#include "views/trend_layout.h"

namespace viewwin {
namespace {

// One point of a painted picture and the colour expected there. The tests take most coordinates
// from the view's layout after a paint, so a probe follows the layout when the window size
// changes; `what` only names the point in a failure message.
struct Probe {
  const char* what;
  int x, y;
  Colour colour;
};

// Checks with EXPECT, so one wrong point does not hide the others. A point outside the image reads
// as (-1, -1, -1), which equals no real colour, so a misplaced probe fails instead of reading
// beyond the pixels.
void ExpectProbes(const wxImage& image, const std::vector<Probe>& probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(PixelAt(image, p.x, p.y), p.colour) << p.what << " at " << p.x << ", " << p.y;
}

TEST_F(ViewWindowTest, TrendPaintsPanelsAxesAndBothCurvesOnTheirPoints) {
  MakeRecording(3000);
  Show(&app::FrameCommands::OnShowTrend);
  CQV410TrendView& view = Trend();
  // The paint also lays the view out for its window, so it has to come before any coordinate is
  // read from the layout.
  const wxImage image = Render(view);
  const views::TrendLayout& t = view.layout_;
  ASSERT_GT(t.m_rcSpO2Plot.Width(), 100);
  const int L = t.m_rcSpO2Plot.left;
  // The page's first sample: column L + k shows sample s0 + k. On page 0 that is sample k itself;
  // on page 1 with 600 samples a screen, column L + 10 would show sample 610.
  const int s0 = t.m_nSamplesPerScreen * recordings::g_curPage;
  ExpectProbes(
      image,
      {
          {"background", 3, 3, {255, 182, 147}},
          {"header box", t.m_rcHeader.left + 3, t.m_rcHeader.bottom - 3, {184, 192, 169}},
          {"SpO2 panel", t.m_rcSpO2Panel.left + 3, t.m_rcSpO2Panel.top + 3, {250, 245, 171}},
          {"pulse panel", t.m_rcPulsePanel.left + 3, t.m_rcPulsePanel.top + 3, {193, 250, 253}},
          {"SpO2 axis", L, t.m_rcSpO2Plot.top + t.m_rcSpO2Plot.Height() / 2 + 3, {79, 79, 79}},
          {"pulse baseline", L + 7, t.m_rcPulsePlot.bottom, {79, 79, 79}},
          {"SpO2 curve", L + 10, t.SpO2PointY(s0 + 10), {255, 0, 0}},
          {"SpO2 curve", L + 333, t.SpO2PointY(s0 + 333), {255, 0, 0}},
          {"pulse curve", L + 10, t.PulsePointY(s0 + 10), {0, 0, 0}},
          {"pulse curve", L + 333, t.PulsePointY(s0 + 333), {0, 0, 0}},
      });
}

TEST_F(ViewWindowTest, TrendCursorReadOutDrawsBothMarkersInTheColumn) {
  MakeRecording(3000);
  Show(&app::FrameCommands::OnShowTrend);
  CQV410TrendView& view = Trend();
  Render(view);
  const views::TrendLayout& t = view.layout_;
  // Column 200 of the first page is sample 200. At one sample a second from 22:00:00 that is 3
  // minutes 20 seconds later, hence 22:03:20 below.
  const int x = t.m_rcSpO2Plot.left + 200;
  view.OnMouseMove(x, t.SpO2PointY(200));
  EXPECT_EQ(t.m_strSpO2, std::to_string(Sample(200).spo2));
  EXPECT_EQ(t.m_strTime, "22:03:20");
  // Painted again because the markers were placed after the first paint; `t` is a reference and
  // already holds their new positions.
  const wxImage image = Render(view);
  // Each shaft runs from its tip towards the plot edge farther from it.
  const int spo2Shaft = t.m_nSpO2MarkY + (t.m_bSpO2MarkDown ? 1 : -1) * t.m_nSpO2MarkLen / 2;
  // Half the length from the tip lands in the middle of the shaft: with the tip at 300 and a
  // length of 40 that is 320 when the marker runs down and 280 when it runs up.
  const int pulseShaft = t.m_nPulseMarkY + (t.m_bPulseMarkDown ? 1 : -1) * t.m_nPulseMarkLen / 2;
  ExpectProbes(image, {{"SpO2 marker", x, spo2Shaft, {128, 128, 255}},
                       {"pulse marker", x, pulseShaft, {128, 128, 255}}});
}

TEST_F(ViewWindowTest, TablePaintsGroundRulesAndGrid) {
  MakeRecording(500);
  Show(&app::FrameCommands::OnShowTable);
  CQV410TableView& view = Table();
  const wxImage image = Render(view);
  const views::TableLayout& t = view.layout_;
  // Row 0 carries no grid, row 1 holds the headings and row 2 the first samples. The lowest probe
  // lies 5 pixels into row 2, so a table higher than three rows contains them all.
  ASSERT_GT(t.m_rcTable.Height(), 3 * views::TableLayout::kRowHeight);
  const int row1 = t.m_rcTable.top + views::TableLayout::kRowHeight;
  ExpectProbes(image,
               {
                   {"ground", 3, 3, {202, 200, 159}},
                   {"ground of row 0", t.m_rcTable.left + 40, t.m_rcTable.top + 5, {202, 200, 159}},
                   {"rule under the title", 60, t.m_rcTitle.bottom, {0, 0, 0}},
                   {"top of a heading cell", t.m_rcTable.left + 3, row1, {191, 189, 140}},
                   {"left of a sample cell",
                    t.m_rcTable.left,
                    row1 + views::TableLayout::kRowHeight + 5,
                    {191, 189, 140}},
               });
}

TEST_F(ViewWindowTest, ReportPaintsSheetOnGreyWithBothSummaryCurves) {
  MakeRecording(400);  // fewer samples than plot columns: one sample per column
  Show(&app::FrameCommands::OnShowAnalysis);
  CQV410TableView& view = Table();
  const wxImage image = Render(view);
  const views::ReportPage& page = view.layout_.report_;
  const views::SummaryGeometry g = page.Summary();
  // The curve probes pair column 100 with sample 101, which holds only at one sample a column.
  ASSERT_EQ(g.d, 1);
  // The plot spans 100 at its top to 70 at its bottom, with values beyond held at the edges: at a
  // height of 90, a value of 90 lies 10 * 90 / 30 = 30 pixels below the top.
  const auto spo2Y = [&](int s) {
    return g.T + (100 - std::clamp<int>(Sample(s).spo2, 70, 100)) * g.ph / 30;
  };
  // The pulse plot starts `pt` below the SpO2 plot and spans 180 down to 40, so 110 lies at half
  // its height.
  const auto pulseY = [&](int s) {
    return g.T + g.pt + (180 - std::clamp<int>(Sample(s).pulse, 40, 180)) * g.ph / 140;
  };
  const views::Rect& S = page.m_rcSheet;
  ExpectProbes(image,
               {
                   {"ground", 3, 3, {196, 196, 196}},
                   {"ground right of the sheet", S.right + 3, S.bottom - 3, {196, 196, 196}},
                   {"sheet", S.left + 3, S.top + 3, {255, 255, 255}},
                   {"rule under the title", S.left + 15, page.m_rcTitle.bottom - 5, {0, 0, 0}},
                   {"SpO2 curve", g.x0 + 100, spo2Y(101), {0, 255, 0}},
                   {"pulse curve", g.x0 + 100, pulseY(101), {0, 0, 250}},
                   {"SpO2 baseline", g.x0 + 50, g.T + g.ph, {0, 0, 0}},
               });
}

// Sizes where the layout's formulas break down still paint without fault.
TEST_F(ViewWindowTest, EmptyRecordingsAndTinyWindowsPaintWithoutFault) {
  for (int samples : {0, 50}) {
    MakeRecording(samples);
    for (const auto& show : {&app::FrameCommands::OnShowTrend, &app::FrameCommands::OnShowTable,
                             &app::FrameCommands::OnShowAnalysis}) {
      Show(show);
      // Fetched anew after each switch, as the command can put another view on display.
      auto* view = dynamic_cast<CQV410ViewBase*>(CurrentView());
      ASSERT_NE(view, nullptr);
      for (const wxSize size : {wxSize(800, 600), wxSize(40, 30), wxSize(1, 1)}) {
        view->canvas_->SetSize(size);
        const wxImage image = Render(*view);
        EXPECT_EQ(image.GetWidth(), size.x);
      }
    }
  }
  Show(&app::FrameCommands::OnShowTrend);
  Trend().canvas_->SetSize(wxSize(30, 200));
  Render(Trend());
  // 30 * 89 / 100 is 26, which rounded down to a multiple of 60 would be 0; the layout keeps at
  // least 60 samples a screen.
  EXPECT_EQ(Trend().layout_.m_nSamplesPerScreen, 60);
}

}  // namespace
}  // namespace viewwin

// Hands over a function that creates the application, not a finished object, so the runner decides
// when it is built.
int main(int argc, char** argv) {
  return testsupport::RunWindowTests(argc, argv, [] { return new CQV410App; });
}
