/*
 * Carries out the views' drawing calls on a wxDC. Text is measured and painted through the same
 * choice between cached glyphs and the DC's own text, so aligned text lands where it was measured.
 * Lines leave out their end point, which is worked out before the DC draws them. Fonts, metrics
 * and extents sit in a FontCache handed in by the caller; a canvas keeps just an index into it,
 * set by SetFont.
 */
#include "ui/views/wx_canvas.h"

#include <algorithm>
#include <cstdlib>

#include <cairo.h>

#include <wx/graphics.h>

namespace views {

namespace {

// The system's dash patterns of a one-unit pen.
const wxDash kDash[] = {18, 6};
const wxDash kDot[] = {3, 3};

// The edge colours of a raised box: light above and left, dark below and right.
const wxColour kEdgeLight(227, 227, 227);
const wxColour kEdgeDark(105, 105, 105);

wxFont MakeFont(const Font& font, int pixelHeight) {
  return wxFont(wxFontInfo(wxSize(0, pixelHeight))
                    .FaceName(wxString::FromUTF8(font.face))
                    .Family(wxFONTFAMILY_SWISS)
                    .Bold(font.weight == FontWeight::Bold)
                    .Italic(font.italic));
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

wxColour ToWx(Rgb colour) { return wxColour(colour.r, colour.g, colour.b); }

// Looks the font up by its full key and builds it on a miss. New entries go at the end, so indexes
// handed out earlier still fit. The DC serves for measuring and gets its own font back.
int FontCache::Get(const Font& font, wxDC& dc) {
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].key == font) return static_cast<int>(i);
  // A height of zero or less counts as 1, which keeps the font valid; the key stores the height as
  // asked, so the next lookup still matches.
  const int height = font.height > 0 ? font.height : 1;
  wxFont made = MakeFont(font, height);
  // The height asked of the system is the em size; where a face's line runs
  // taller than the cell height asked for, shrink it to fit the cell.
  const wxFont old = dc.GetFont();
  dc.SetFont(made);
  const int cell = dc.GetFontMetrics().height;
  if (cell > height) {
    // Scales by asked over measured height: 20 asked and a cell of 23 give 400 / 23 = 17.
    made = MakeFont(font, std::max(1, height * height / cell));
    dc.SetFont(made);
  }
  fonts_.push_back({font, made, dc.GetFontMetrics(), {}, std::make_unique<GlyphCache>(made)});
  dc.SetFont(old.IsOk() ? old : wxNullFont);
  return static_cast<int>(fonts_.size() - 1);
}

// Measures with the font selected in `dc`, so that must be the font of `index`; otherwise a wrong
// size is kept under this text.
wxSize FontCache::Extent(int index, const wxString& text, wxDC& dc) {
  auto& extents = fonts_[index].extents;
  if (auto it = extents.find(text); it != extents.end()) return it->second;
  // The whole table is dropped at the limit, which bounds its memory without tracking use.
  if (extents.size() >= kExtentsKept) extents.clear();
  const wxSize size = dc.GetTextExtent(text);
  extents.emplace(text, size);
  return size;
}

// The last pixel before `to`, stepping along the longer axis. From (0, 0) to (10, 4) the step ends
// at x = 9, and y = (2 * 4 * 9 + 10) / 20 = 4. The sign term makes the truncating division round
// alike for rising and falling lines.
Point LastDrawnPoint(Point from, Point to) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  const int adx = std::abs(dx), ady = std::abs(dy);
  if (adx == 0 && ady == 0) return from;
  if (adx >= ady) {
    // Rounded to the nearest row, as a line stepping along x would be.
    const int y = from.y + (2 * dy * (adx - 1) + Sign(dy) * adx) / (2 * adx);
    return {to.x - Sign(dx), y};
  }
  const int x = from.x + (2 * dx * (ady - 1) + Sign(dx) * ady) / (2 * ady);
  return {x, to.y - Sign(dy)};
}

WxCanvas::WxCanvas(wxDC& dc, FontCache& fonts) : dc_(dc), fonts_(fonts) {
  // Lines stay one unit wide and hard-edged, as the views' pixel geometry
  // assumes.
  if (wxGraphicsContext* gc = dc_.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  // Goes through SetPen so that solidThin_ is set before the first Polyline.
  SetPen(kDefaultPen);
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  dc_.SetTextForeground(*wxBLACK);
  dc_.SetTextBackground(*wxWHITE);
  dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
}

void WxCanvas::SetFont(const Font& font) {
  font_ = fonts_.Get(font, dc_);
  dc_.SetFont(fonts_.FontAt(font_));
}

// The Cairo context for drawing glyphs directly, or null when the DC draws by other means or its
// matrix scales, flips or turns. A mere shift passes.
cairo_t* WxCanvas::Cairo() const {
  wxGraphicsContext* gc = dc_.GetGraphicsContext();
  if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return nullptr;
  auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
  if (!cr) return nullptr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return m.xx == 1.0 && m.yy == 1.0 && m.xy == 0.0 && m.yx == 0.0 ? cr : nullptr;
}

// False until SetFont has chosen a font, since there is no glyph cache to ask before that.
bool WxCanvas::ByGlyphs(const wxString& text) const {
  return font_ >= 0 && GlyphCache::Covers(text) && Cairo();
}

wxSize WxCanvas::Extent(const wxString& text) const {
  if (ByGlyphs(text)) return fonts_.GlyphsAt(font_).Extent(text);
  return font_ < 0 ? dc_.GetTextExtent(text) : fonts_.Extent(font_, text, dc_);
}

void WxCanvas::Paint(const wxString& text, int x, int y) {
  if (!ByGlyphs(text)) {
    dc_.DrawText(text, x, y);
    return;
  }
  const wxColour background = dc_.GetTextBackground();
  // In transparent mode no background is handed over, so the glyphs get null in its place.
  const bool opaque = dc_.GetBackgroundMode() == wxBRUSHSTYLE_SOLID;
  fonts_.GlyphsAt(font_).Draw(Cairo(), text, x, y, dc_.GetTextForeground(),
                              opaque ? &background : nullptr);
}

void WxCanvas::SetPen(const Pen& pen) {
  // Remembered for Polyline, which may simplify its path for this kind of pen alone.
  solidThin_ = pen.style == PenStyle::Solid && pen.width <= 1;
  wxPen p(ToWx(pen.colour), pen.width > 0 ? pen.width : 1);
  // Square ends reach half a unit past each end point, so a line covers both
  // its end pixels (the interface's end point is left out before drawing);
  // dashes keep flat ends so that their lengths stay as set.
  p.SetCap(pen.style == PenStyle::Solid ? wxCAP_PROJECTING : wxCAP_BUTT);
  p.SetJoin(wxJOIN_BEVEL);  // no spikes past a sharp turn of a curve
  if (pen.style != PenStyle::Solid) {
    p.SetStyle(wxPENSTYLE_USER_DASH);
    if (pen.style == PenStyle::Dash)
      p.SetDashes(2, kDash);
    else
      p.SetDashes(2, kDot);
  }
  dc_.SetPen(p);
}

void WxCanvas::SetTextColour(Rgb colour) { dc_.SetTextForeground(ToWx(colour)); }

void WxCanvas::SetBackgroundColour(Rgb colour) { dc_.SetTextBackground(ToWx(colour)); }

void WxCanvas::SetBackgroundMode(BackgroundMode mode) {
  dc_.SetBackgroundMode(mode == BackgroundMode::Opaque ? wxBRUSHSTYLE_SOLID
                                                       : wxBRUSHSTYLE_TRANSPARENT);
}

void WxCanvas::FillRect(const Rect& rect, Rgb colour) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // Pen and brush are put back at the end, so a fill between two lines does not change how the
  // second looks. The transparent pen keeps an outline from being added.
  const wxPen pen = dc_.GetPen();
  const wxBrush brush = dc_.GetBrush();
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToWx(colour)));
  dc_.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
  dc_.SetPen(pen);
  dc_.SetBrush(brush);
}

// Outlines with the current pen and leaves the brush transparent, as the constructor set it.
void WxCanvas::FrameRect(const Rect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  dc_.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxCanvas::DrawRaisedEdge(const Rect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const wxPen pen = dc_.GetPen();
  // Right and bottom lie just outside the rectangle: with right = 10 the last column is 9.
  const int r = rect.right - 1, b = rect.bottom - 1;
  dc_.SetPen(wxPen(kEdgeLight, 1));
  dc_.DrawLine(rect.left, b, rect.left, rect.top);
  dc_.DrawLine(rect.left, rect.top, r, rect.top);
  // Drawn second, so the dark lines cover the light ones at the corners they share.
  dc_.SetPen(wxPen(kEdgeDark, 1));
  dc_.DrawLine(r, rect.top, r, b);
  dc_.DrawLine(rect.left, b, r, b);
  dc_.SetPen(pen);
}

void WxCanvas::Line(Point from, Point to) {
  if (from == to) return;
  // A line of one step, such as (3, 5) to (4, 5), shrinks to its start and is drawn as a point.
  const Point last = LastDrawnPoint(from, to);
  if (last == from)
    dc_.DrawPoint(from.x, from.y);
  else
    dc_.DrawLine(from.x, from.y, last.x, last.y);
}

void WxCanvas::Polyline(std::span<const Point> points) {
  if (points.size() < 2) return;
  // Just the final segment is shortened; each inner point is also the start of the next segment
  // and stays.
  const Point last = LastDrawnPoint(points[points.size() - 2], points.back());
  points_.clear();
  // Dashes run along the path, so a reordered path would shift their pattern; other pens get the
  // points unchanged.
  if (solidThin_) {
    // The last point is held back here because its shortened end takes its place.
    CollapseColumns(points.first(points.size() - 1), points_);
    points_.emplace_back(last.x, last.y);
  } else {
    for (const Point& p : points) points_.emplace_back(p.x, p.y);
    points_.back() = wxPoint(last.x, last.y);
  }
  dc_.DrawLines(static_cast<int>(points_.size()), points_.data());
}

// Replaces each run of points with equal x by at most four and appends them to `out`, which the
// caller clears. Heights 5, 9, 2, 7 in one column become 5, 2, 9, 7: the same span is covered, and
// the neighbouring segments still join at 5 and 7. Runs of one or two points pass unchanged.
void CollapseColumns(std::span<const Point> points, std::vector<wxPoint>& out) {
  size_t i = 0;
  while (i < points.size()) {
    size_t j = i;
    int low = points[i].y, high = points[i].y;
    while (j + 1 < points.size() && points[j + 1].x == points[i].x) {
      ++j;
      low = std::min(low, points[j].y);
      high = std::max(high, points[j].y);
    }
    const int x = points[i].x;
    out.emplace_back(x, points[i].y);
    if (j > i + 1) {
      // A run in one column covers its lowest to its highest point whatever
      // the order: enter, sweep the span once, leave where the run left.
      out.emplace_back(x, low);
      out.emplace_back(x, high);
    }
    if (j > i) out.emplace_back(x, points[j].y);
    i = j + 1;
  }
}

// Places the text by its measured size, then clips only if it must. Vertical flags count for
// single-line text alone, and centring wins over right alignment. Text wider than its box
// overhangs evenly when centred: 50 in a box of 40 starts 5 left of it.
void WxCanvas::DrawText(const std::string& s, const Rect& rect, unsigned flags) {
  const wxString text = wxString::FromUTF8(s);
  const wxSize extent = Extent(text);
  int x = rect.left, y = rect.top;
  if (flags & text::kCenter)
    x = rect.left + (rect.Width() - extent.x) / 2;
  else if (flags & text::kRight)
    x = rect.right - extent.x;
  if (flags & text::kSingleLine) {
    if (flags & text::kVCenter)
      y = rect.top + (rect.Height() - extent.y) / 2;
    else if (flags & text::kBottom)
      y = rect.bottom - extent.y;
  }
  // Tested before the empty-box check, so unclipped text appears even when its rectangle has no
  // area.
  if (flags & text::kNoClip) {
    Paint(text, x, y);
    return;
  }
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  if (x >= rect.left && y >= rect.top && x + extent.x <= rect.right &&
      y + extent.y <= rect.bottom) {
    Paint(text, x, y);  // inside its box: nothing to clip
    return;
  }
  // The clip ends with this scope and does not reach later drawing.
  wxDCClipper clip(dc_, wxRect(rect.left, rect.top, rect.Width(), rect.Height()));
  Paint(text, x, y);
}

void WxCanvas::TextOut(Point at, const std::string& s) { Paint(wxString::FromUTF8(s), at.x, at.y); }

// Before the first SetFont the DC's current font answers.
TextMetrics WxCanvas::GetTextMetrics() const {
  const wxFontMetrics m = font_ < 0 ? dc_.GetFontMetrics() : fonts_.MetricsAt(font_);
  return {m.height, m.averageWidth};
}

Size WxCanvas::GetTextExtent(const std::string& s) const {
  const wxSize e = Extent(wxString::FromUTF8(s));
  return {e.x, e.y};
}

}  // namespace views
