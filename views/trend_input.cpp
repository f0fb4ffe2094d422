// The trend view's answers to its commands, keys, mouse and resizing.
#include "views/trend_layout.h"

#include "recordings/model.h"
#include "views/sample_text.h"

namespace views {

using recordings::g_curPage;
using recordings::g_sampleCount;
using recordings::g_samples;

namespace {
// Adds one result to another: repaint requests pile up, while the later page position replaces the
// earlier one and an absent one leaves it alone.
void Merge(ViewUpdate& into, const ViewUpdate& from) {
  into.invalidateAll = into.invalidateAll || from.invalidateAll;
  into.invalidate.insert(into.invalidate.end(), from.invalidate.begin(), from.invalidate.end());
  if (from.pageInfo) into.pageInfo = from.pageInfo;
}
}  // namespace

// Parks both tips left of the plots. KeyDown takes a mark x below the plot's left edge as no
// marker and starts from that edge.
void TrendLayout::HideMarkers() {
  m_nSpO2MarkX = m_nSpO2MarkY = -100;
  m_nPulseMarkX = m_nPulseMarkY = -100;
}

ViewUpdate TrendLayout::PageDown() {
  // An empty recording has 0 pages; NextPage is given at least one.
  if (m_nPages == 0) m_nPages = 1;
  g_curPage = NextPage(g_curPage, m_nRollStep, m_nPages);
  HideMarkers();
  m_strDate.clear();
  m_strTime.clear();
  m_strSpO2.clear();
  m_strPulse.clear();
  return {true, {}, PageInfo{g_curPage, m_nPages}};
}

ViewUpdate TrendLayout::PageUp() {
  g_curPage = PreviousPage(g_curPage, m_nRollStep);
  HideMarkers();
  return {true, {}, PageInfo{g_curPage, m_nPages}};
}

ViewUpdate TrendLayout::Wheel(int delta) { return delta <= 0 ? PageDown() : PageUp(); }

std::optional<std::string> TrendLayout::ConfirmRollStep(int step) {
  return ApplyRollStep(m_nRollStep, m_nPages, step);
}

// Needs a valid sample index, which MouseMove checks first. One pick moves the markers and
// read-outs of both panels, whichever curve was hit.
ViewUpdate TrendLayout::Pick(int s, int x) {
  const auto& sample = g_samples[s];
  m_strDate = LongDate(sample);
  m_strTime = TimeOfDay(sample);
  m_strSpO2 = std::to_string(sample.spo2);
  m_strPulse = std::to_string(sample.pulse);

  // The shaft runs to the plot edge farther from the tip.
  auto place = [](const Rect& plot, int y, int& len, int& down) {
    // In a plot from 100 to 200 a tip at 170 gets a shaft of 70 going up, and a tip at 120 one of
    // 80 going down.
    const int mid = plot.top + (plot.bottom - plot.top) / 2;
    if (y > mid) {
      len = y - plot.top;
      down = 0;
    } else {
      len = plot.bottom - y;
      down = 1;
    }
  };
  m_nSpO2MarkX = x;
  m_nSpO2MarkY = SpO2PointY(s);
  place(m_rcSpO2Plot, m_nSpO2MarkY, m_nSpO2MarkLen, m_bSpO2MarkDown);
  m_nPulseMarkX = x;
  m_nPulseMarkY = PulsePointY(s);
  place(m_rcPulsePlot, m_nPulseMarkY, m_nPulseMarkLen, m_bPulseMarkDown);

  return {false,
          {m_rcSpO2Date, m_rcSpO2Time, m_rcSpO2Value, m_rcPulseDate, m_rcPulseTime, m_rcPulseValue,
           m_rcSpO2Plot, m_rcPulsePlot},
          std::nullopt};
}

// Only a point exactly on a curve picks its sample; anywhere else the last
// pick stays shown.
ViewUpdate TrendLayout::MouseMove(int x, int y) {
  // One drawing unit is one sample: with 600 per screen, page 2 and the plot starting at 70, x =
  // 100 is sample 1200 + 30 = 1230.
  const long long s =
      static_cast<long long>(m_nSamplesPerScreen) * g_curPage + x - m_rcSpO2Plot.left;
  const bool onSample = s >= 0 && s < g_sampleCount;
  if (m_rcSpO2Plot.Contains(x, y)) {
    // Has to come before the curve's y is asked for, since that reads g_samples at s.
    if (!onSample) return {};
    if (y == SpO2PointY(static_cast<int>(s))) return Pick(static_cast<int>(s), x);
  }
  if (m_rcPulsePlot.Contains(x, y)) {
    if (!onSample) return {};
    if (y == PulsePointY(static_cast<int>(s))) return Pick(static_cast<int>(s), x);
  }
  return {};
}

ViewUpdate TrendLayout::KeyDown(TrendKey key) {
  const int L = m_rcSpO2Plot.left, N = m_nSamplesPerScreen;
  // The keys carry on from the SpO2 marker, so a mouse pick also sets where they start.
  int c = m_nSpO2MarkX >= L ? m_nSpO2MarkX : L;
  m_nCursorX = c;
  m_nCursorSample = N * g_curPage + c - L;

  ViewUpdate update;
  switch (key) {
    case TrendKey::PageUp: return PageUp();
    case TrendKey::PageDown: return PageDown();
    case TrendKey::Left:
      if (m_nCursorSample > 0) {
        if (c > L) {
          --c;
        } else {
          Merge(update, PageUp());
          // Goes on at the last column before the page break: with 600 per screen and a roll step
          // of 1, sample 600 at the left edge of page 1 leads to sample 599 on page 0.
          c = L + N - 1;
        }
      }
      break;
    case TrendKey::Right:
      if (m_nCursorSample <= g_sampleCount) {
        if (c < L + N) {
          ++c;
        } else {
          Merge(update, PageDown());
          // Column L + N already showed the next page's first sample, so the new page starts one
          // further: sample 600, then 601 with 600 per screen and a roll step of 1.
          c = L + 1;
        }
      }
      break;
    case TrendKey::Other: return {};
  }
  // The column's sample on the page now shown is picked as the mouse would.
  const long long s = static_cast<long long>(N) * g_curPage + c - L;
  // The curve's own y meets MouseMove's exact match. Merging keeps the full repaint and page
  // position of a page turn.
  if (s >= 0 && s < g_sampleCount) Merge(update, MouseMove(c, SpO2PointY(static_cast<int>(s))));
  return update;
}

// Marker positions belong to the old layout, so they are dropped; the next Draw works out the new
// one.
ViewUpdate TrendLayout::Size() {
  HideMarkers();
  m_nSpO2MarkLen = m_nPulseMarkLen = 0;
  m_bSpO2MarkDown = m_bPulseMarkDown = 0;
  return {true, {}, std::nullopt};
}

}  // namespace views
