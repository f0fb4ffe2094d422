// The trend view's drawing.
#include "views/trend_layout.h"

#include <vector>

#include "recordings/model.h"
#include "res/ids.h"
#include "views/header_block.h"
#include "views/sample_text.h"

namespace views {

namespace str = res::str;

using recordings::g_curPage;
using recordings::g_sampleCount;
using recordings::g_samples;

const Font TrendLayout::m_fontTitle{"Arial", 25, FontWeight::Bold, true};
const Font TrendLayout::m_fontLabel{"Arial", 19, FontWeight::Bold, false};
const Font TrendLayout::m_fontText{"Arial", 18, FontWeight::Normal, false};
const Font TrendLayout::m_fontTime{"Arial", 13, FontWeight::Normal, false};

namespace {
constexpr unsigned kSingle = text::kSingleLine;
constexpr unsigned kCentred = text::kCenter | text::kVCenter | text::kSingleLine;

void Tick(Canvas& dc, int x1, int y1, int x2, int y2) { dc.Line({x1, y1}, {x2, y2}); }

// A panel's title line: the title and three labels in the label font, the
// date, time and value read-outs in the text font, all from `top` to the
// right edge of the panel.
struct ReadOutRow {
  int top, labelBottom, right, textBottom;
  int titleLeft, dateLabel, timeLabel, valueLabel;
  int dateLeft, timeLeft, valueLeft;
};

// The boxes overlap on purpose of layout: each runs to the panel's right edge, and its left edge
// alone places the text.
void DrawReadOutRow(Canvas& dc, const ReadOutRow& row, const std::string& title,
                    const char* valueLabel, const std::string (&readOuts)[3]) {
  const int t = row.top, r = row.right;
  dc.SetFont(TrendLayout::m_fontLabel);
  dc.DrawText(title, {row.titleLeft, t, r, row.labelBottom}, kSingle);
  dc.DrawText(Text(str::kRecordDate), {row.dateLabel, t, r, row.labelBottom}, kSingle);
  dc.DrawText(Text(str::kRecordTime), {row.timeLabel, t, r, row.labelBottom}, kSingle);
  dc.DrawText(valueLabel, {row.valueLabel, t, r, row.labelBottom}, kSingle);
  dc.SetFont(TrendLayout::m_fontText);
  dc.DrawText(readOuts[0], {row.dateLeft, t, r, row.textBottom}, kSingle);
  dc.DrawText(readOuts[1], {row.timeLeft, t, r, row.textBottom}, kSingle);
  dc.DrawText(readOuts[2], {row.valueLeft, t, r, row.textBottom}, kSingle);
}
// The value axis at x from top down to the time axis at axisY, and the time
// axis on to `right`.
void DrawAxes(Canvas& dc, int x, int top, int axisY, int right) {
  dc.SetPen(trend::kAxisPen);
  dc.Line({x, top}, {x, axisY});
  dc.Line({x, axisY}, {right, axisY});
  // The ticks that the panels draw next use this default pen.
  dc.SetPen(kDefaultPen);
}
}  // namespace

// Takes 89 % of the width, rounded down to a multiple of 60 so that the time axis divides evenly:
// width 1000 gives 890 and then 840. The minimum of 60 also keeps PageCount from dividing by zero.
int TrendLayout::SamplesPerScreen(int width) {
  const int n = ((width * 89 / 100) / 60) * 60;
  return n < 60 ? 60 : n;
}

// Rounds up: at 840 per screen, 1000 samples take 2 pages and 1680 also take 2. An empty recording
// has 0 pages.
int TrendLayout::PageCount(int sampleCount, int samplesPerScreen) {
  if (sampleCount <= 0) return 0;
  return sampleCount / samplesPerScreen + (sampleCount % samplesPerScreen != 0 ? 1 : 0);
}

int TrendLayout::FirstSample() const { return m_nSamplesPerScreen * g_curPage; }

// Works out the page count from the client width, so that a position can be posted before the
// first paint. Draw repeats the sums for its own rectangle.
PageInfo TrendLayout::InitialUpdate(const Rect& client) {
  m_nSamplesPerScreen = SamplesPerScreen(client.Width());
  m_nPages = PageCount(g_sampleCount, m_nSamplesPerScreen);
  return {g_curPage, m_nPages};
}

// Each panel is placed below the one before it, so header, SpO2 and pulse must be drawn in this
// order. The markers come last and lie over the curves. The layout stored here is what the mouse
// and key handlers work with until the next paint.
PageInfo TrendLayout::Draw(Canvas& canvas, const Rect& rcDraw, bool printing) {
  m_rcDraw = rcDraw;
  m_nSamplesPerScreen = SamplesPerScreen(rcDraw.Width());
  m_nPages = PageCount(g_sampleCount, m_nSamplesPerScreen);
  canvas.SetTextColour(kBlack);
  canvas.FillRect(rcDraw, trend::kBackground);
  DrawTrendHeader(canvas);
  DrawSpO2Panel(canvas);
  DrawPulsePanel(canvas);
  // Markers belong to the screen picture and are left out on paper. A hidden marker is still
  // drawn, but at x = -100, outside the picture.
  if (!printing) {
    DrawMarker(canvas, m_nSpO2MarkX, m_nSpO2MarkY, m_bSpO2MarkDown, m_nSpO2MarkLen);
    DrawMarker(canvas, m_nPulseMarkX, m_nPulseMarkY, m_bPulseMarkDown, m_nPulseMarkLen);
  }
  return {g_curPage, m_nPages};
}

// Places everything from 0, 0 using just the width and height of m_rcDraw, so the drawing
// rectangle has to start there.
void TrendLayout::DrawTrendHeader(Canvas& dc) {
  const int W = m_rcDraw.Width(), H = m_rcDraw.Height();
  m_rcHeader = {10, 5, W - 10, H * 27 / 100 + 10};
  const int HL = m_rcHeader.left, HT = m_rcHeader.top, HR = m_rcHeader.right,
            HB = m_rcHeader.bottom;
  dc.FillRect(m_rcHeader, trend::kHeader);
  dc.DrawRaisedEdge(m_rcHeader);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  // The percentages are of the header's bottom edge, not its height. For a picture 800 high, HB is
  // 226, TB is 36 + 5 + 5 = 46 and the second rule stands at 46 + 122 + 11 = 179.
  const int TB = HB * 16 / 100 + HT + 5;

  dc.SetFont(m_fontTitle);
  dc.DrawText(recordings::g_reportTitle, {HL + 10, HT + 10, HR, TB}, 0);

  dc.SetPen(trend::kRulePen);
  dc.Line({HL, TB + 10}, {HR, TB + 10});
  const int rule2 = TB + HB * 54 / 100 + 11;
  dc.Line({HL, rule2}, {HR, rule2});
  dc.SetPen(kDefaultPen);

  dc.SetFont(m_fontLabel);
  HeaderFrame frame;
  frame.width = W;
  frame.patient = {HL, TB, HR, HB};
  frame.patientLine = HB * 11 / 100;
  frame.dates = {HL, HT + HB * 75 / 100 + 15, HR, HB * 85 / 100 + 15};
  frame.dateLine = HB * 10 / 100;
  DrawPatientHeader(dc, kTrendHeader, frame, m_fontLabel, m_fontText);
}

void TrendLayout::DrawTimeAxis(Canvas& dc, int plotLeft, int axisY, int oddTick, int evenTick,
                               int labelTop, int labelBottom) const {
  // Two ticks to every 60 samples, 30 units apart. A screen of 840 samples gets 28, the last one
  // at the plot's right end.
  const int M = m_nSamplesPerScreen / 60;
  const int s0 = FirstSample();
  dc.SetFont(m_fontTime);
  for (int k = 1; k <= 2 * M; ++k) {
    const int x = plotLeft + 30 * k;
    if (k % 2 == 1) {
      Tick(dc, x, axisY, x, axisY + oddTick);
      continue;
    }
    Tick(dc, x, axisY, x, axisY + evenTick);
    // An even tick carries the time of the sample at its own column. Labels are 50 wide and 60
    // apart, so their boxes do not overlap. The check keeps the read inside the recording; ticks
    // past its end stay without a label.
    const long long s = static_cast<long long>(s0) + 30 * k;
    if (s < g_sampleCount)
      dc.DrawText(TimeOfDay(g_samples[s]), {x - 25, labelTop, x + 25, labelBottom}, kCentred);
  }
}

void TrendLayout::DrawSpO2Panel(Canvas& dc) {
  const int W = m_rcDraw.Width(), H = m_rcDraw.Height();
  // Takes the upper half of the space under the header. With a height of 800 and a header ending
  // at 226, the panel runs from 236 to 226 + 287 + 5 = 518.
  m_rcSpO2Panel = {m_rcHeader.left, m_rcHeader.bottom + 10, m_rcHeader.right,
                   m_rcHeader.bottom + (H - m_rcHeader.bottom) / 2 + 5};
  const int PL = m_rcSpO2Panel.left, PT = m_rcSpO2Panel.top, PR = m_rcSpO2Panel.right;
  const int PH = m_rcSpO2Panel.Height();
  dc.FillRect(m_rcSpO2Panel, trend::kSpO2Panel);
  dc.DrawRaisedEdge(m_rcSpO2Panel);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  m_nSamplesPerScreen = SamplesPerScreen(W);
  const int N = m_nSamplesPerScreen;
  const int h = H * 20 / 100, E = PH * 27 / 100;
  const int T = PT + PH * 9 / 100;

  const ReadOutRow row{T,
                       T + PH * 8 / 100,
                       PR,
                       H,
                       PL + 10,
                       PL + 10 + W * 29 / 100,
                       PL + 10 + W * 53 / 100,
                       PL + 10 + W * 78 / 100,
                       PL + 110 + W * 29 / 100,
                       PL + 115 + W * 53 / 100,
                       PL + 65 + W * 78 / 100};
  DrawReadOutRow(dc, row, Text(str::kSpO2TrendTitle), "SpO2 : ", {m_strDate, m_strTime, m_strSpO2});
  const int dateLeft = row.dateLeft, timeLeft = row.timeLeft, valueLeft = row.valueLeft;
  // Pick asks for these rectangles to be repainted, so they must keep the same left edges as the
  // read-outs drawn above.
  m_rcSpO2Date = {dateLeft, T, dateLeft + 100, T + PH * 9 / 100};
  m_rcSpO2Time = {timeLeft, T, timeLeft + 65, T + PH * 9 / 100};
  m_rcSpO2Value = {valueLeft, T, valueLeft + 60, T + 20};

  const int top = PT + E, axisY = PT + E + h;
  DrawAxes(dc, PL + 60, top, axisY, PR);

  const int s = h / 5;
  for (int k = 0; k <= 5; ++k) {
    // The lowest tick uses axisY because h / 5 is rounded down: with h = 163 the steps are 32 and
    // five of them end at 160, three units short of the axis.
    const int y = k == 5 ? axisY : top + k * s;
    Tick(dc, PL + 45, y, PL + 60, y);
    dc.DrawText(std::to_string(100 - 20 * k),
                {PL + 10, top + k * s - 10, PL + 45, top + k * s + 10}, kCentred);
    if (k == 5) continue;
    // The grid line is a row of 4-unit dashes, 20 apart. As N is a multiple of 60, the last dash
    // starts at N, the plot's right end.
    for (int d = 20; d < N + 16; d += 20) Tick(dc, PL + 60 + d, y, PL + 64 + d, y);
  }

  DrawTimeAxis(dc, PL + 60, axisY, PH * 2 / 100, PH * 3 / 100, axisY + PH * 3 / 100,
               axisY + PH * 7 / 100);
  // Drawn last so that the curve lies over the grid. The call also records the plot rectangle that
  // picking and the marker need.
  DrawSpO2Curve(dc, PL + 60, top, PL + 60 + N, axisY);
}

void TrendLayout::DrawPulsePanel(Canvas& dc) {
  const int W = m_rcDraw.Width(), H = m_rcDraw.Height();
  // Hangs on the bottom of the SpO2 panel, so that panel must have been laid out first in the same
  // paint.
  m_rcPulsePanel = {m_rcHeader.left, m_rcSpO2Panel.bottom + 10, m_rcHeader.right, H - 5};
  const int QL = m_rcPulsePanel.left, QT = m_rcPulsePanel.top, QR = m_rcPulsePanel.right;
  const int QH = m_rcPulsePanel.Height();
  dc.FillRect(m_rcPulsePanel, trend::kPulsePanel);
  dc.DrawRaisedEdge(m_rcPulsePanel);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  const int N = m_nSamplesPerScreen;
  const int h = H * 20 / 100, E = H * 7 / 100;
  const int T = QT + QH * 6 / 100;

  const ReadOutRow row{T,
                       H,
                       QR,
                       H,
                       QL + QH * 6 / 100,
                       QL + 10 + W * 32 / 100,
                       QL + 10 + W * 55 / 100,
                       QL + 10 + W * 80 / 100,
                       QL + 110 + W * 32 / 100,
                       QL + 115 + W * 55 / 100,
                       QL + 45 + W * 80 / 100};
  DrawReadOutRow(dc, row, Text(str::kPulseTrendTitle), "PR : ", {m_strDate, m_strTime, m_strPulse});
  const int dateLeft = row.dateLeft, timeLeft = row.timeLeft, valueLeft = row.valueLeft;
  m_rcPulseDate = {dateLeft, T, dateLeft + 100, T + 20};
  m_rcPulseTime = {timeLeft, T, timeLeft + 100, T + 20};
  m_rcPulseValue = {valueLeft, T, valueLeft + 100, T + 20};

  const int top = QT + E, axisY = QT + E + h;
  DrawAxes(dc, QL + 60, top, axisY, QR);

  // With h = 160 a step is 26 and six steps reach 156, so the zero line is drawn separately at
  // axisY after the loop.
  const int s = h / 6, m = QH * 5 / 100;
  auto number = [&](int value, int y) {
    dc.DrawText(std::to_string(value), {QL + 10, y - m, QL + 45, y + m}, kCentred);
  };
  number(300, top);
  Tick(dc, QL + 45, top, QL + 60, top);
  for (int k = 0; k <= 5; ++k) {
    const int y = top + k * s;
    number((6 - k) * 50, y);
    // Odd steps, 250, 150 and 50, get the long tick; even ones get a 5-unit tick.
    Tick(dc, k % 2 == 1 ? QL + 45 : QL + 55, y, QL + 60, y);
    // Multiplying before dividing keeps rounding from adding up: with h = 160 the third dash
    // stands at 80, where three steps of 26 would give 78. The limit on j ends the loop even in a
    // picture so low that h is 0.
    for (int j = 1; (j * h) / 6 + 4 < N + h / 6 && j < N - 30; ++j)
      Tick(dc, QL + 60 + (j * h) / 6, y, QL + 64 + (j * h) / 6, y);
  }
  Tick(dc, QL + 45, axisY, QL + 60, axisY);
  number(0, axisY);

  DrawTimeAxis(dc, QL + 60, axisY, QH * 2 / 100, 8, axisY + QH * 4 / 100, axisY + QH * 9 / 100);
  DrawPulseCurve(dc, QL + 60, top, QL + 60 + N, axisY);
}

// Measured up from the plot's bottom edge, so m_rcSpO2Plot must be set and s must be a valid
// index. With a bottom of 500 and a plot height of 160, a value of 95 lies at 500 - 152 = 348. The
// curve and the mouse test share this function, which is why an exact match can work.
int TrendLayout::SpO2PointY(int s) const {
  const int v = g_samples[s].spo2 > 100 ? 100 : g_samples[s].spo2;
  return m_rcSpO2Plot.bottom - v * PlotHeight() / 100;
}

// The same rule on a scale of 0 to 300: a rate of 75 on a plot 160 high lies 40 above the bottom.
int TrendLayout::PulsePointY(int s) const {
  return m_rcPulsePlot.bottom - g_samples[s].pulse * PlotHeight() / 300;
}

void TrendLayout::DrawSpO2Curve(Canvas& dc, int left, int top, int right, int bottom) {
  // Must be set before DrawCurve, whose y values are taken from it. The extra unit on the right
  // takes in the column of the next page's first sample.
  m_rcSpO2Plot = {left, top, right + 1, bottom};
  DrawCurve(dc, trend::kSpO2CurvePen, left, right, true);
}

void TrendLayout::DrawPulseCurve(Canvas& dc, int left, int top, int right, int bottom) {
  m_rcPulsePlot = {left, top, right + 1, bottom};
  DrawCurve(dc, trend::kPulseCurvePen, left, right, false);
}

// One sample per drawing unit: the page's first sample and the next both
// stand at left + 1, sample s0 + k at left + k; the page ends with the first
// sample of the next page. Only the page's own samples are read.
void TrendLayout::DrawCurve(Canvas& dc, const Pen& pen, int left, int right, bool spo2) const {
  const int s0 = FirstSample();
  // A page past the end of the recording (an empty one, or a page index kept
  // across a resize) has no samples to draw.
  if (s0 < 0 || s0 >= g_sampleCount) return;
  auto y = [&](int s) { return spo2 ? SpO2PointY(s) : PulsePointY(s); };
  std::vector<Point> points;
  // One point for the first sample and one for each column up to right, N + 1 in all on a full
  // page.
  points.reserve(static_cast<std::size_t>(right - left + 1 > 0 ? right - left + 1 : 1));
  points.push_back({left + 1, y(s0)});
  // Stops at the plot's right end or at the last sample, whichever comes first, so a short last
  // page ends its curve early.
  for (int x = left + 1, s = s0 + 1; x <= right && s <= g_sampleCount - 1; ++x, ++s)
    points.push_back({x, y(s)});
  dc.SetPen(pen);
  dc.Polyline(points);
  dc.SetPen(kDefaultPen);
}

// An arrow with its tip at x, y. The shaft and both 5-unit arms go down the picture when `down` is
// 1, otherwise up: a tip at 170 with length 70 and `down` 0 has its shaft end at 100 and its arms
// at 165.
void TrendLayout::DrawMarker(Canvas& dc, int x, int y, int down, int length) {
  dc.SetPen(trend::kMarkerPen);
  const int dir = down == 1 ? 1 : -1;
  dc.Line({x, y}, {x, y + dir * length});
  dc.Line({x - 5, y + dir * 5}, {x, y});
  dc.Line({x + 5, y + dir * 5}, {x, y});
  dc.SetPen(kDefaultPen);
}

}  // namespace views
