// The report's graphic summary: the whole recording as an SpO2 and a pulse
// plot, each with a strip marking its events, over a time axis.
#include <algorithm>
#include <array>

#include "recordings/model.h"
#include "res/ids.h"
#include "views/report_page.h"
#include "views/sample_text.h"
#include "views/table_fonts.h"

namespace views {

namespace str = res::str;

using recordings::g_sampleCount;
using recordings::g_samples;
using namespace views::table;

namespace {

// A polyline handed to the canvas in pieces of a fixed buffer, each piece
// starting where the last one ended, so a curve over every sample of a long
// recording allocates nothing.
class CurveWriter {
 public:
  explicit CurveWriter(Canvas& dc) : dc_(dc) {}
  ~CurveWriter() { Flush(); }
  CurveWriter(const CurveWriter&) = delete;
  CurveWriter& operator=(const CurveWriter&) = delete;

  void Add(Point p) {
    if (n_ == buffer_.size()) {
      Flush();
      buffer_[0] = buffer_[n_ - 1];
      n_ = 1;
    }
    buffer_[n_++] = p;
  }

 private:
  void Flush() {
    if (n_ > 1) dc_.Polyline(std::span<const Point>(buffer_.data(), n_));
  }
  Canvas& dc_;
  std::array<Point, 1024> buffer_{};
  std::size_t n_ = 0;
};

// Starts at the plot's second column with sample 0, then sample i + 1 at
// x0 + i / d, and stops after the first point right of the plot.
template <typename YOf>
void DrawSummaryCurve(Canvas& dc, const Pen& pen, const SummaryGeometry& g, YOf y) {
  dc.SetPen(pen);
  CurveWriter curve(dc);
  curve.Add({g.L + 21, y(g_samples[0])});
  for (int i = 0; i + 1 < g_sampleCount; ++i) {
    const int x = g.x0 + i / g.d;
    curve.Add({x, y(g_samples[i + 1])});
    if (x > g.R) break;
  }
}

void DrawEventStrip(Canvas& dc, const SummaryGeometry& g, int top, const Pen& markPen,
                    const recordings::EventSpan* head) {
  const int bottom = top + g.sh;
  dc.SetPen(report::kBlackPen);
  dc.FrameRect({g.x0, top, g.R, bottom});
  dc.SetPen(markPen);
  for (const auto* e = head; e != nullptr; e = e->next) {
    const int x = g.x0 + e->first / g.d;
    if (e->length > 0 && x <= g.R) dc.Line({x, top}, {x, bottom});
  }
}

void DrawGrid(Canvas& dc, const SummaryGeometry& g, int y) {
  dc.SetPen(report::kGridPen);
  dc.Line({g.x0, y}, {g.R, y});
}

void DrawAxes(Canvas& dc, const SummaryGeometry& g, int top) {
  dc.SetPen(report::kBlackPen);
  dc.Line({g.x0, top}, {g.x0, top + g.ph});
  dc.Line({g.x0, top + g.ph}, {g.R, top + g.ph});
}

}  // namespace

SummaryGeometry ReportPage::Summary() const {
  SummaryGeometry g{};
  g.L = m_rcSheet.left + 20;
  g.T = m_rcDate.bottom + 252;
  g.R = m_rcSheet.right - 10;
  g.B = m_rcSheet.bottom - 10;
  g.H = g.B - g.T;
  g.ph = g.H * 35 / 100;
  g.gap = g.H * 3 / 100;
  g.sh = g.H * 2 / 100;
  g.pt = g.H * 52 / 100;
  g.x0 = g.L + 20;
  g.Wp = g.R - g.L - 20;
  g.d = g.Wp > 0 && g_sampleCount > g.Wp ? g_sampleCount / g.Wp : 1;
  return g;
}

void ReportPage::DrawGraphicSummary(Canvas& dc, const recordings::AnalysisResults& results) const {
  const Rect& S = m_rcSheet;
  const Rect box{S.left + 20, m_rcDate.bottom + 213, S.right - 10, S.bottom - 10};
  dc.SetFont(m_fontReportLabel);
  dc.DrawText(Text(str::kGraphicSummary), box, text::kSingleLine);
  dc.SetFont(m_fontReportValue);
  dc.DrawText(Text(str::kSpO2SummaryTitle), {box.left, box.top + 14, box.right, box.bottom + 14},
              text::kSingleLine);

  const SummaryGeometry g = Summary();
  // A sheet too narrow for a plot column has no scale to draw the summary at.
  if (g.Wp <= 0) return;

  // SpO2, 70 to 100 %.
  DrawAxes(dc, g, g.T);
  for (int j = 0; j < 3; ++j) {
    const int y = g.T + (j * g.ph) / 3;
    DrawGrid(dc, g, y);
    dc.TextOut({g.L, y - 7}, std::to_string(100 - 10 * j));
  }
  dc.TextOut({g.L, g.T + g.ph - 7}, "70");
  DrawSummaryCurve(dc, report::kSpO2Pen, g, [&](const recordings::SampleRecord& s) {
    const int v = std::clamp<int>(s.spo2, 70, 100);
    return g.T + (100 - v) * g.ph / 30;
  });
  DrawEventStrip(dc, g, g.T + g.ph + g.gap, report::kSpO2Pen, results.spo2.head);
  dc.TextOut({g.L - 12, g.T + g.ph + g.sh}, Text(str::kEventStrip));

  // Pulse rate, 40 to 180 beats per minute.
  const int top = g.T + g.pt;
  dc.TextOut({g.L, g.T + g.H * 45 / 100}, Text(str::kPulseSummaryTitle));
  DrawAxes(dc, g, top);
  for (int i = 0; i <= 6; ++i) {
    const int y = top + (i * g.ph) / 7;
    DrawGrid(dc, g, y);
    if (i == 0 || i == 1 || i == 3 || i == 5)
      dc.TextOut({g.L, y - 5}, std::to_string(180 - 20 * i));
  }
  dc.TextOut({g.L, top + g.ph - 5}, "40");
  DrawSummaryCurve(dc, report::kPulsePen, g, [&](const recordings::SampleRecord& s) {
    const int v = std::clamp<int>(s.pulse, 40, 180);
    return top + (180 - v) * g.ph / 140;
  });
  DrawEventStrip(dc, g, top + g.ph + g.gap, report::kPulsePen, results.pulse.head);
  dc.TextOut({g.L - 12, top + g.ph + g.sh + 1}, Text(str::kEventStrip));

  // Time axis: a label at every odd tenth of the plot.
  const int Y = top + (8 * g.ph) / 7 + g.gap;
  dc.SetPen(report::kBlackPen);
  dc.Line({g.x0, Y}, {g.R, Y});
  for (int k = 0; k <= 9; ++k) {
    const int x = g.x0 + (k * g.Wp) / 10;
    if (k % 2 == 0) {
      dc.Line({x, Y}, {x, Y + 2});
      continue;
    }
    dc.Line({x, Y}, {x, Y + 4});
    const long long s = static_cast<long long>((k * g.Wp) / 10) * g.d;
    if (s < g_sampleCount)
      dc.DrawText(TimeOfDay(g_samples[s]), {x - 25, Y + 1, x + 25, g.B + 1},
                  text::kCenter | text::kVCenter | text::kSingleLine);
  }
}

}  // namespace views
