// The table view without its window: in ViewMode::Table the paged sample
// table (two halves of five columns under a header), in ViewMode::Report the
// analysis report page. The window calls Draw once per paint and hands its
// page commands, wheel and keys to the handlers, then invalidates and posts
// what their results say.
#pragma once

#include <optional>
#include <string>

#include "recordings/analysis.h"
#include "views/canvas.h"
#include "views/paging.h"
#include "views/report_page.h"
#include "views/view_mode.h"

namespace views {

enum class TableKey { PageUp, PageDown, Other };

class TableLayout {
 public:
  // Rows of 22 units in the table area.
  static constexpr int kRowHeight = 22;

  // Paints the page of `viewMode` into `rcDraw` (top-left at 0, 0): the
  // client rectangle on screen, the print rectangle on paper. Returns the
  // page position to post; none for a table with no room for a sample row
  // and for a mode the view does not paint (which leaves the picture blank).
  std::optional<PageInfo> Draw(Canvas& canvas, const Rect& rcDraw, bool printing, ViewMode viewMode,
                               const recordings::AnalysisResults& results);

  // The page position the initial update posts.
  PageInfo InitialUpdate() const;

  // Paging acts in table mode only; elsewhere the results ask for nothing.
  ViewUpdate PageDown(ViewMode viewMode);
  ViewUpdate PageUp(ViewMode viewMode);
  ViewUpdate Wheel(ViewMode viewMode, int delta);
  ViewUpdate KeyDown(ViewMode viewMode, TableKey key);

  // The roll-step dialog, in every mode (see TrendLayout).
  RollStepRequest RollStep() const { return {m_nPageCount, m_nRollStep}; }
  std::optional<std::string> ConfirmRollStep(int step);

  // Rows that fit `table`, and the samples a page of them holds (0 when fewer
  // than three rows fit).
  static int Rows(const Rect& table) { return table.Height() / kRowHeight; }
  static int SamplesPerPage(int rows) { return rows >= 3 ? 2 * rows - 4 : 0; }

  Rect m_rcDraw{};
  Rect m_rcTitle{}, m_rcUser{}, m_rcDate{};
  Rect m_rcTable{};
  int m_nRollStep = 1;
  int m_nPageCount = 0;
  ReportPage report_;  // keeps the report page's own rectangles

 private:
  void DrawTableHeader(Canvas& dc);
  void DrawTableGrid(Canvas& dc);
  void DrawTableCells(Canvas& dc) const;
};

namespace table {
inline constexpr Rgb kGround{202, 200, 159};
inline constexpr Pen kGridPen{{191, 189, 140}, 1, PenStyle::Solid};
}  // namespace table

}  // namespace views
