// The analysis report page of the table view (ViewMode::Report): a portrait
// A4-shaped sheet on a grey ground with the header, the "Event Data" table,
// the event definitions and the graphic summary of the whole recording.
#pragma once

#include "recordings/analysis.h"
#include "views/canvas.h"
#include "views/paging.h"

namespace views {

// The event thresholds the definition lines name, as the settings hold them
// now.
struct EventDefinitions {
  int desaturation = 4;  // DesaturationsEvent, percent
  int pulse = 6;         // PulseEvent, beats per minute
};
// Every paint reads them afresh, so a change in the analysis setup shows at
// once.
EventDefinitions ReadEventDefinitions();

// The graphic summary's frame and scale, from the sheet's layout.
struct SummaryGeometry {
  int L, T, R, B, H;
  int ph, gap, sh, pt;  // plot height, gap, strip height, pulse plot top below T
  int x0, Wp;           // left edge and width of both plots
  int d;                // samples per plot column
};

class ReportPage {
 public:
  // The sheet on screen: from 30 % of the width, 10 units below the top to
  // 10 above the bottom, A4-portrait wide. On paper the whole print rectangle.
  static Rect Sheet(const Rect& rcDraw, bool printing);

  // Paints the page; it is always page 0 of 1.
  PageInfo Draw(Canvas& canvas, const Rect& rcDraw, bool printing,
                const recordings::AnalysisResults& results);

  // The summary's layout for the sheet as last drawn.
  SummaryGeometry Summary() const;

  Rect m_rcSheet{}, m_rcTitle{}, m_rcUser{}, m_rcDate{};

 private:
  void DrawReportPage(Canvas& dc, const recordings::AnalysisResults& results);
  void DrawReportHeader(Canvas& dc);
  void DrawEventTable(Canvas& dc, const recordings::AnalysisResults& results) const;
  void DrawEventCell(Canvas& dc, int row, int column, int step, const std::string& text) const;
  void DrawGraphicSummary(Canvas& dc, const recordings::AnalysisResults& results) const;
  Rect EventArea() const;
};

namespace report {
inline constexpr Rgb kGround{196, 196, 196};
inline constexpr Pen kBlackPen{};
inline constexpr Pen kGridPen{kBlack, 1, PenStyle::Dot};
inline constexpr Pen kSpO2Pen{{0, 255, 0}, 1, PenStyle::Solid};
inline constexpr Pen kPulsePen{{0, 0, 250}, 1, PenStyle::Solid};
}  // namespace report

}  // namespace views
