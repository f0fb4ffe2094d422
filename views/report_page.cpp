// The analysis report page: sheet, header, event table and definitions.
#include "views/report_page.h"

#include <cstdio>

#include "recordings/model.h"
#include "recordings/settings.h"
#include "res/ids.h"
#include "views/header_block.h"
#include "views/sample_text.h"
#include "views/table_fonts.h"

namespace views {

namespace str = res::str;

using recordings::g_sampleCount;
using recordings::g_stats;
using namespace views::table;

namespace {

// `format` must take exactly one int. Text beyond 31 characters is cut; the longest format used
// here, nine spaces and a number, needs at most 20.
std::string Number(const char* format, int value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// The largest float has 39 digits before the point, so with sign, decimal and terminator it still
// fits the buffer.
std::string PerHour(float value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%0.1f", static_cast<double>(value));
  return buf;
}
}  // namespace

EventDefinitions ReadEventDefinitions() {
  namespace settings = recordings::settings;
  return {settings::Read(settings::kDesaturationsEvent), settings::Read(settings::kPulseEvent)};
}

// On screen the height is fixed first and the width follows from it at 210 to 297. A drawing area
// of (0, 0, 1000, 614) gives left 300, top 10, bottom 604 and a width of 594 * 210 / 297 = 420, so
// right is 720.
Rect ReportPage::Sheet(const Rect& rcDraw, bool printing) {
  if (printing) return rcDraw;
  Rect s;
  s.left = rcDraw.right * 30 / 100;
  s.top = rcDraw.top + 10;
  s.bottom = rcDraw.bottom - 10;
  s.right = s.left + (s.bottom - s.top) * 210 / 297;
  return s;
}

// Stores the sheet before anything else is laid out, as the other methods measure from it. An
// empty recording shows just the blank sheet, and the result is page 0 of 1 either way.
PageInfo ReportPage::Draw(Canvas& canvas, const Rect& rcDraw, bool printing,
                          const recordings::AnalysisResults& results) {
  canvas.FillRect(rcDraw, report::kGround);
  m_rcSheet = Sheet(rcDraw, printing);
  canvas.FillRect(m_rcSheet, kWhite);
  if (g_sampleCount > 0) DrawReportPage(canvas, results);
  return {0, 1};
}

void ReportPage::DrawReportPage(Canvas& dc, const recordings::AnalysisResults& results) {
  // Report text stands on the sheet's white.
  dc.SetBackgroundMode(BackgroundMode::Opaque);
  dc.SetBackgroundColour(kWhite);
  dc.SetTextColour(kBlack);
  // The header must come first: it sets m_rcDate, and the event table starts at that block's
  // bottom.
  DrawReportHeader(dc);
  DrawEventTable(dc, results);
  DrawGraphicSummary(dc, results);
}

void ReportPage::DrawReportHeader(Canvas& dc) {
  const Rect& S = m_rcSheet;
  const HeaderBoxes boxes = DrawHeaderBoxes(dc, S, m_fontTitle, m_fontReportLabel, -5, -15);
  m_rcTitle = boxes.title;
  m_rcUser = boxes.user;
  // Starts at the rule drawn 15 units above the patient block's bottom and is 40 units high.
  m_rcDate = {S.left + 10, m_rcUser.bottom - 15, S.right - 10, m_rcUser.bottom + 25};
  // The frame leaves both line heights at 0, so each group of texts takes the height of its own
  // font.
  DrawPatientHeader(dc, kReportHeader, {S.Width(), m_rcUser, m_rcDate}, m_fontReportLabel,
                    m_fontReportValue);
}

Rect ReportPage::EventArea() const {
  return {m_rcSheet.left + 20, m_rcDate.bottom, m_rcSheet.right - 10, m_rcSheet.bottom - 10};
}

// Rows and columns count from 1, and the text is drawn in whatever font the caller selected. The
// rules are drawn again with each cell. Rows start 14 units apart, so the twelfth, the last one
// used, starts at 154, and the rule at 170 lies just below it.
void ReportPage::DrawEventCell(Canvas& dc, int row, int column, int step,
                               const std::string& text) const {
  if (row < 0 || column < 0) return;
  const Rect A = EventArea();
  const int halfA = A.Width() / 2, mid = A.left + halfA;
  dc.SetPen(report::kBlackPen);
  dc.Line({mid, A.top}, {mid, A.top + 168});
  dc.Line({A.left - 10, A.top + 170}, {A.right, A.top + 170});

  Rect cell;
  cell.top = A.top + 14 * (row - 1);
  cell.bottom = cell.top + 14 * row;
  // `step` is the caller's own measure for the column, not a shared width: column 2 starts one
  // step in and column 3 two steps in. In columns 4 and 5 it does not affect the left edge.
  if (column <= 3) {
    cell.left = A.left + (column - 1) * step;
    cell.right = cell.left + column * step;
  } else if (column == 4) {
    cell.left = mid + 5;
    cell.right = cell.left + (A.right - cell.left) / 2 + step;
  } else {
    cell.left = A.left + halfA + halfA * 70 / 100;
    cell.right = A.right;
  }
  dc.DrawText(text, cell, text::kSingleLine);
}

void ReportPage::DrawEventTable(Canvas& dc, const recordings::AnalysisResults& results) const {
  const Rect A = EventArea();
  const int half = A.Width() / 2;
  // For a half of 200 these are 102, 120 and 80, so the SpO2 heading starts at 120 and the Pulse
  // heading at 2 * 80 = 160.
  const int colA = half * 51 / 100, colB = half * 60 / 100, colC = half * 40 / 100;

  dc.SetFont(m_fontReportLabel);
  DrawEventCell(dc, 1, 1, colA, Text(str::kEventData));
  DrawEventCell(dc, 1, 2, colB, "SpO2");
  DrawEventCell(dc, 1, 3, colC, "Pulse");

  dc.SetFont(m_fontReportValue);
  const auto& o = results.spo2;
  const auto& p = results.pulse;
  struct Row {
    int label;
    std::string spo2, pulse;
  };
  const auto d = [](int v) { return std::to_string(v); };
  // The order here is the order on the page, from row 2 to row 12. One more entry would start at
  // 168 and run into the rule at 170.
  const Row rows[] = {
      {str::kTotalEvents, d(o.count), d(p.count)},
      {str::kTimeInEvents, d(o.totalDuration), d(p.totalDuration)},
      {str::kAvgEventDuration, d(o.avgDuration), d(p.avgDuration)},
      {str::kEventIndex, PerHour(o.perHour), PerHour(p.perHour)},
      {str::kAvgEventMax, d(o.avgMaximum), d(p.avgMaximum)},
      {str::kAvgEventMin, d(o.avgMinimum), d(p.avgMinimum)},
      {str::kMaxEventOffset, d(o.largestDrop), d(p.largestDrop)},
      {str::kMaxEventTime, d(o.longestDuration), d(p.longestDuration)},
      {str::kMaxValue, d(g_stats.spo2Max), d(g_stats.prMax)},
      {str::kMinValue, d(g_stats.spo2Min), d(g_stats.prMin)},
      {str::kAvgValue, d(g_stats.spo2Avg), d(g_stats.prAvg)},
  };
  int row = 2;
  for (const auto& r : rows) {
    DrawEventCell(dc, row, 1, colA, Text(r.label));
    DrawEventCell(dc, row, 2, colB + 5, r.spo2);
    // The 5 added to the step counts twice in column 3, so pulse values stand 10 units right of
    // their heading and SpO2 values 5.
    DrawEventCell(dc, row, 3, colC + 5, r.pulse);
    ++row;
  }

  struct Threshold {
    const char* prefix;
    int limit, count;
  };
  const Threshold thresholds[] = {
      {"SpO2  >  ", results.saturationsHigh, g_stats.spo2AboveHigh},
      {"SpO2  <  ", results.saturationsLow, g_stats.spo2BelowLow},
      {"Pulse  >  ", results.prHigh, g_stats.prAboveHigh},
      {"Pulse  <  ", results.prLow, g_stats.prBelowLow},
  };
  // Back to row 2, so the thresholds stand in the right half level with the first event rows.
  row = 2;
  for (const auto& t : thresholds) {
    DrawEventCell(dc, row, 4, colA,
                  t.prefix + Number("%d", t.limit) + Number("         %d", t.count));
    DrawEventCell(dc, row, 5, colA, Text(str::kTimes));
    ++row;
  }

  const EventDefinitions defs = ReadEventDefinitions();
  const Rect& S = m_rcSheet;
  // The event area also starts at m_rcDate.bottom, so 179 puts the definitions 9 units below the
  // table's horizontal rule.
  const Rect box{S.left + 20, m_rcDate.bottom + 179, S.right - 10, S.bottom - 10};
  dc.DrawText(Text(str::kDesaturationDefinition) + Number(" %d", defs.desaturation) +
                  Text(str::kDesaturationDuration),
              box, text::kSingleLine);
  dc.DrawText(Text(str::kPulseEventDefinition) + Number(" %d ", defs.pulse) +
                  Text(str::kPulseEventDuration),
              {box.left, box.top + 14, box.right, box.bottom + 14}, text::kSingleLine);
}

}  // namespace views
