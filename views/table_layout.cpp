// The sample table: header, grid and the cells of the page shown.
#include "views/table_layout.h"

#include "recordings/model.h"
#include "views/header_block.h"
#include "res/ids.h"
#include "views/sample_text.h"
#include "views/table_fonts.h"

namespace views {

namespace str = res::str;

using recordings::g_curPage;
using recordings::g_patient;
using recordings::g_sampleCount;
using recordings::g_samples;
using namespace views::table;

namespace {
constexpr unsigned kVSingle = text::kVCenter | text::kSingleLine;
constexpr unsigned kCentred = text::kCenter | text::kVCenter | text::kSingleLine;
}  // namespace

std::optional<PageInfo> TableLayout::Draw(Canvas& canvas, const Rect& rcDraw, bool printing,
                                          ViewMode viewMode, const recordings::AnalysisResults& results) {
  m_rcDraw = rcDraw;
  if (viewMode == ViewMode::Report) return m_report.Draw(canvas, rcDraw, printing, results);
  if (viewMode != ViewMode::Table) return std::nullopt;

  canvas.FillRect(rcDraw, kGround);
  DrawTableHeader(canvas);
  DrawTableGrid(canvas);
  if (g_sampleCount != 0) DrawTableCells(canvas);
  const int perPage = SamplesPerPage(Rows(m_rcTable));
  if (perPage == 0) return std::nullopt;  // no sample row fits: the count stays
  m_nPageCount = g_sampleCount <= 0 ? 0 : (g_sampleCount + perPage - 1) / perPage;
  return PageInfo{g_curPage, m_nPageCount};
}

PageInfo TableLayout::InitialUpdate() const { return {g_curPage, m_nPageCount}; }

void TableLayout::DrawTableHeader(Canvas& dc) {
  const Rect& D = m_rcDraw;
  const int W = D.Width();
  const int c36 = W * 36 / 100, c62 = W * 62 / 100;
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextColour(kBlack);

  const HeaderBoxes boxes = DrawHeaderBoxes(dc, D, m_fontTitle, m_fontLabel, 0, 5);
  m_rcTitle = boxes.title;
  m_rcUser = boxes.user;
  const Rect& U = m_rcUser;
  auto metrics = dc.GetTextMetrics();
  int tmH = metrics.height;
  int avg = metrics.averageCharWidth;

  auto label = [&](const std::string& s, int left, int top, int width) {
    dc.DrawText(s, {left, top, left + width, top + tmH}, 0);
  };
  dc.DrawText(Text(str::kUserData), {U.left + 10, U.top + 11, U.right, U.bottom}, 0);
  const int line1 = U.top + 21 + tmH, line2 = line1 + tmH + 10;
  label(Text(str::kNameLabel), U.left + 10, line1, 8 * avg);
  label(Text(str::kGenderLabel), U.left + c36, line1, 8 * avg);
  label(Text(str::kAgeLabel), U.left + c62, line1, 5 * avg);
  label("ID : ", U.left + 10, line2, 5 * avg);
  label(Text(str::kHeightLabel), U.left + c36, line2, 100);
  label(Text(str::kWeightLabel), U.left + c62, line2, 100);

  dc.SetFont(m_fontValue);
  metrics = dc.GetTextMetrics();
  tmH = metrics.height;
  avg = metrics.averageCharWidth;
  auto value = [&](const std::string& s, int left, int top, int width) {
    dc.DrawText(s, {left, top, left + width, top + tmH}, kVSingle);
  };
  const auto units = recordings::ToDisplayUnits(g_patient);
  const int value1 = U.top + 22 + tmH, value2 = value1 + tmH + 10;
  value(PatientName(g_patient), U.left + 70, value1, 30 * avg);
  value(GenderText(g_patient), U.left + c36 + 75, value1, 8 * avg);
  value(std::to_string(g_patient.age), U.left + c62 + 50, value1, 5 * avg);
  value(std::to_string(g_patient.id), U.left + 70, value2, 20 * avg);
  value(units.heightText, U.left + c36 + 75, value2, 8 * avg);
  value(units.weightText, U.left + c62 + 70, value2, 100);

  m_rcDate = {D.left + 10, U.bottom + 15, D.right - 10, U.bottom + 55};
  const Rect& A = m_rcDate;
  dc.SetFont(m_fontLabel);
  tmH = dc.GetTextMetrics().height;
  const int top = A.top + 5;
  auto dateText = [&](const std::string& s, int left) {
    dc.DrawText(s, {left, top, A.right, top + tmH}, kVSingle);
  };
  dateText(Text(str::kStartDate), A.left + 10);
  dateText(Text(str::kStartTime), A.left + W * 24 / 100);
  dateText(Text(str::kEndDate), A.left + W * 48 / 100);
  dateText(Text(str::kEndTime), A.left + W * 73 / 100);
  // An empty recording has no first or last sample: the fields stay blank.
  if (g_sampleCount <= 0) return;
  dc.SetFont(m_fontValue);
  tmH = dc.GetTextMetrics().height;
  const auto& first = g_samples[0];
  const auto& last = g_samples[g_sampleCount - 1];
  dateText(LongDate(first), A.left + 100);
  dateText(TimeOfDay(first), A.left + W * 24 / 100 + 88);
  dateText(LongDate(last), A.left + W * 48 / 100 + 88);
  dateText(TimeOfDay(last), A.left + W * 73 / 100 + 88);
}

void TableLayout::DrawTableGrid(Canvas& dc) {
  m_rcTable = {m_rcDraw.left + 10, m_rcDate.bottom, m_rcDraw.right - 10, m_rcDraw.bottom};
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
      const long long t = static_cast<long long>(h + 2LL * g_curPage) * (rows - 2) + (r - 1);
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
  g_curPage = NextPage(g_curPage, m_nRollStep, m_nPageCount);
  return {false, {m_rcTable}, PageInfo{g_curPage, m_nPageCount}};
}

ViewUpdate TableLayout::PageUp(ViewMode viewMode) {
  if (viewMode != ViewMode::Table) return {};
  g_curPage = PreviousPage(g_curPage, m_nRollStep);
  return {false, {m_rcTable}, PageInfo{g_curPage, m_nPageCount}};
}

ViewUpdate TableLayout::Wheel(ViewMode viewMode, int delta) {
  return delta <= 0 ? PageDown(viewMode) : PageUp(viewMode);
}

ViewUpdate TableLayout::KeyDown(ViewMode viewMode, TableKey key) {
  switch (key) {
    case TableKey::PageUp:
      return PageUp(viewMode);
    case TableKey::PageDown:
      return PageDown(viewMode);
    case TableKey::Other:
      break;
  }
  return {};
}

std::optional<std::string> TableLayout::ConfirmRollStep(int step) {
  return ApplyRollStep(m_nRollStep, m_nPageCount, step);
}

}  // namespace views
