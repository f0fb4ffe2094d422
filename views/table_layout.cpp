// The sample table: header, grid and the cells of the page shown.
#include "views/table_layout.h"

#include "recordings/model.h"
#include "res/ids.h"
#include "views/header_block.h"
#include "views/sample_text.h"
#include "views/table_fonts.h"

namespace views {

namespace str = res::str;

using recordings::g_curPage;
using recordings::g_sampleCount;
using recordings::g_samples;
using namespace views::table;

namespace {
constexpr unsigned kCentred = text::kCenter | text::kVCenter | text::kSingleLine;
}  // namespace

std::optional<PageInfo> TableLayout::Draw(Canvas& canvas, const Rect& rcDraw, bool printing,
                                          ViewMode viewMode,
                                          const recordings::AnalysisResults& results) {
  // Stored first because the header and grid take their edges from it.
  m_rcDraw = rcDraw;
  if (viewMode == ViewMode::Report) return report_.Draw(canvas, rcDraw, printing, results);
  if (viewMode != ViewMode::Table) return std::nullopt;

  canvas.FillRect(rcDraw, kGround);
  // The order matters: the header sets m_rcDate, the grid hangs m_rcTable below it, and the cells
  // and the page count are worked out from m_rcTable.
  DrawTableHeader(canvas);
  DrawTableGrid(canvas);
  if (g_sampleCount != 0) DrawTableCells(canvas);
  const int perPage = SamplesPerPage(Rows(m_rcTable));
  if (perPage == 0) return std::nullopt;  // no sample row fits: the count stays
  // Rounds up, so a partly filled last page counts: with 10 rows a page holds 16 samples, and 100
  // samples give (100 + 15) / 16 = 7 pages.
  m_nPageCount = g_sampleCount <= 0 ? 0 : (g_sampleCount + perPage - 1) / perPage;
  return PageInfo{g_curPage, m_nPageCount};
}

// Reports the count kept from the last table paint, which is 0 until one has taken place.
PageInfo TableLayout::InitialUpdate() const { return {g_curPage, m_nPageCount}; }

void TableLayout::DrawTableHeader(Canvas& dc) {
  const Rect& D = m_rcDraw;
  const int W = D.Width();
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextColour(kBlack);

  const HeaderBoxes boxes = DrawHeaderBoxes(dc, D, m_fontTitle, m_fontLabel, 0, 5);
  m_rcTitle = boxes.title;
  m_rcUser = boxes.user;
  m_rcDate = {D.left + 10, m_rcUser.bottom + 15, D.right - 10, m_rcUser.bottom + 55};
  DrawPatientHeader(dc, kTableHeader, {W, m_rcUser, m_rcDate}, m_fontLabel, m_fontValue);
}

void TableLayout::DrawTableGrid(Canvas& dc) {
  // Row 0 of this area stays empty, row 1 holds the headings and samples start at row 2;
  // DrawTableCells relies on the same split.
  m_rcTable = {m_rcDraw.left + 10, m_rcDate.bottom, m_rcDraw.right - 10, m_rcDraw.bottom};
  // Whole-number widths leave a remainder at the right: a table 1003 wide has halves of 501 and
  // columns of 100, so one unit of each half stays unused.
  const int half = m_rcTable.Width() / 2, cw = half / 5, rows = Rows(m_rcTable);
  dc.SetFont(m_fontLabel);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetPen(kGridPen);
  static const int kHeadings[] = {str::kColumnItem, str::kColumnDate, str::kColumnTime, 0, 0};
  for (int h = 0; h < 2; ++h) {
    const int x0 = m_rcTable.left + h * half;
    for (int r = 1; r < rows; ++r) {
      const int y = m_rcTable.top + kRowHeight * r;
      for (int c = 0; c < 5; ++c) dc.FrameRect({x0 + c * cw, y, x0 + (c + 1) * cw, y + kRowHeight});
      dc.Line({x0 + 5 * cw, y}, {x0 + 5 * cw, y + kRowHeight});
    }
    if (rows > 1) {
      const int bottom = m_rcTable.top + kRowHeight * rows;
      dc.Line({x0, bottom}, {x0 + 5 * cw, bottom});
      const int y = m_rcTable.top + kRowHeight;
      for (int c = 0; c < 5; ++c) {
        // The two zero IDs in kHeadings are not looked up, since columns 3 and 4 take their
        // literals here.
        const std::string heading = c == 3 ? "SpO2" : c == 4 ? "PR" : Text(kHeadings[c]);
        dc.DrawText(heading, {x0 + c * cw, y, x0 + (c + 1) * cw, y + kRowHeight}, kCentred);
      }
    }
  }
  dc.SetPen(kDefaultPen);
}

// Reads only the samples of the page shown.
void TableLayout::DrawTableCells(Canvas& dc) const {
  const int half = m_rcTable.Width() / 2, cw = half / 5, rows = Rows(m_rcTable);
  dc.SetFont(m_fontCell);
  for (int h = 0; h < 2; ++h) {
    const int x0 = m_rcTable.left + h * half;
    for (int r = 2; r < rows; ++r) {
      // The sample's number counted from 1, down the left half and then the right. With 10 rows,
      // page 1, right half, row 2 gives (1 + 2) * 8 + 1 = 25, which is g_samples[24].
      const long long t = static_cast<long long>(h + 2LL * g_curPage) * (rows - 2) + (r - 1);
      // Leaves the row loop alone; the right half then stops at its first row, as its numbers are
      // higher still.
      if (t > g_sampleCount) break;
      const auto& s = g_samples[t - 1];
      const std::string cells[5] = {std::to_string(t), LongDate(s), TimeOfDay(s),
                                    std::to_string(s.spo2), std::to_string(s.pulse)};
      const int y = m_rcTable.top + kRowHeight * r;
      for (int c = 0; c < 5; ++c)
        dc.DrawText(cells[c], {x0 + c * cw, y, x0 + (c + 1) * cw, y + kRowHeight}, kCentred);
    }
  }
}

ViewUpdate TableLayout::PageDown(ViewMode viewMode) {
  if (viewMode != ViewMode::Table) return {};
  // g_curPage is the global the trend view pages through too, so turning a page here moves that
  // view as well. The limit is the count from the last table paint.
  g_curPage = NextPage(g_curPage, m_nRollStep, m_nPageCount);
  return {false, {m_rcTable}, PageInfo{g_curPage, m_nPageCount}};
}

ViewUpdate TableLayout::PageUp(ViewMode viewMode) {
  if (viewMode != ViewMode::Table) return {};
  g_curPage = PreviousPage(g_curPage, m_nRollStep);
  return {false, {m_rcTable}, PageInfo{g_curPage, m_nPageCount}};
}

ViewUpdate TableLayout::Wheel(ViewMode viewMode, int delta) {
  // A delta of 0 counts as a page down.
  return delta <= 0 ? PageDown(viewMode) : PageUp(viewMode);
}

ViewUpdate TableLayout::KeyDown(ViewMode viewMode, TableKey key) {
  switch (key) {
    case TableKey::PageUp: return PageUp(viewMode);
    case TableKey::PageDown: return PageDown(viewMode);
    case TableKey::Other: break;
  }
  return {};
}

std::optional<std::string> TableLayout::ConfirmRollStep(int step) {
  return ApplyRollStep(m_nRollStep, m_nPageCount, step);
}

}  // namespace views
