// The views' drawing interface on a wxDC: the window's memory bitmap, the
// printer and the print preview all paint through it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "ui/views/glyph_cache.h"
#include "views/canvas.h"

namespace views {

// Fonts made for the views, kept for as long as the cache lives (a view
// keeps one for its life, so each font is created once).
// Text extents are kept with each font too: pages repeat their labels,
// dates and numbers, and measuring a text costs as much as drawing it. The
// canvas draws at the scale of its bitmap, so an extent holds for every DC.
class FontCache {
 public:
  // The index of the font with the cell height `font.height` in pixels of
  // `dc`: asked for by face name, the system's nearest match where that face
  // is absent.
  int Get(const views::Font& font, wxDC& dc);
  const wxFont& FontAt(int index) const { return fonts_[index].font; }
  const wxFontMetrics& MetricsAt(int index) const { return fonts_[index].metrics; }
  // The extent of `text` in font `index`, measured on `dc` the first time.
  wxSize Extent(int index, const wxString& text, wxDC& dc);
  GlyphCache& GlyphsAt(int index) { return *fonts_[index].glyphs; }

 private:
  static constexpr size_t kExtentsKept = 4096;  // per font; a full cache starts again
  struct Entry {
    views::Font key;
    wxFont font;
    wxFontMetrics metrics;
    std::unordered_map<wxString, wxSize> extents;
    std::unique_ptr<GlyphCache> glyphs;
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
  wxSize Extent(const wxString& text) const;
  // The DC's cairo context where it draws at the scale of its pixels, else
  // null: glyphs rendered once are only right at one unit to a pixel. Asked
  // each time, as a DC makes a new context when its bitmap changes.
  cairo_t* Cairo() const;
  // True when the canvas paints `text` from the font's glyphs.
  bool ByGlyphs(const wxString& text) const;
  void Paint(const wxString& text, int x, int y);

  wxDC& dc_;
  FontCache& fonts_;
  int font_ = -1;                // index of the font in force, -1 for the DC's own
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
