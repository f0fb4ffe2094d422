// The views' drawing interface on a wxDC: the window's memory bitmap, the
// printer and the print preview all paint through it.
#pragma once

#include <memory>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "views/canvas.h"

namespace views {

// Fonts made for the views, kept for as long as the cache lives (a view
// keeps one for its life, so each font is created once).
class FontCache {
 public:
  // The font with the cell height `font.height` in pixels of `dc`: asked for
  // by face name, the system's nearest match where that face is absent.
  const wxFont& Get(const views::Font& font, wxDC& dc);

 private:
  struct Entry {
    views::Font key;
    wxFont font;
  };
  std::vector<Entry> fonts_;
};

class WxCanvas : public views::Canvas {
 public:
  WxCanvas(wxDC& dc, FontCache& fonts);

  void SetFont(const views::Font& font) override;
  void SetPen(const views::Pen& pen) override;
  void SetTextColour(views::Rgb colour) override;
  void SetBackgroundColour(views::Rgb colour) override;
  void SetBackgroundMode(views::BackgroundMode mode) override;

  void FillRect(const views::Rect& rect, views::Rgb colour) override;
  void FrameRect(const views::Rect& rect) override;
  void DrawRaisedEdge(const views::Rect& rect) override;
  void Line(views::Point from, views::Point to) override;
  void Polyline(std::span<const views::Point> points) override;

  void DrawText(const std::string& s, const views::Rect& rect, unsigned flags) override;
  void TextOut(views::Point at, const std::string& s) override;

  views::TextMetrics GetTextMetrics() const override;
  views::Size GetTextExtent(const std::string& s) const override;

 private:
  wxDC& dc_;
  FontCache& fonts_;
  std::vector<wxPoint> points_;  // kept between polylines: no allocation per curve
  bool solidThin_ = true;        // the pen in force is solid and one unit wide
};

// Appends `points` to `out` with every run of points in one column reduced
// to at most four: its first point, its lowest and highest, its last. A
// solid one-unit line through them covers the same span of each column (a
// join may round a single pixel otherwise), so a curve of many samples per
// column costs a few segments per column.
void CollapseColumns(std::span<const views::Point> points, std::vector<wxPoint>& out);

// The end point of a line from `from` to `to` drawn by a DC that paints both
// ends: one step back toward `from` along the longer axis, so that `to`
// itself is left out. Equal points give `from`.
views::Point LastDrawnPoint(views::Point from, views::Point to);

wxColour ToWx(views::Rgb colour);

}  // namespace views
