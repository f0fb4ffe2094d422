#include "ui/views/glyph_cache.h"

#include <algorithm>
#include <climits>

#include <cairo.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace views {

void GlyphCache::SurfaceFree::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

bool GlyphCache::Covers(const wxString& text) {
  for (wxUniChar c : text)
    if (c.GetValue() < kFirst || c.GetValue() > kLast) return false;
  return true;
}

const GlyphCache::Glyph& GlyphCache::At(wxUniChar c) {
  Glyph& glyph = glyphs_[c.GetValue() - kFirst];
  if (!glyph.made) Render(c, glyph);
  return glyph;
}

void GlyphCache::Render(wxUniChar c, Glyph& glyph) {
  glyph.made = true;
  const wxString one(c);
  wxBitmap measure(1, 1, 24);
  wxMemoryDC dc(measure);
  dc.SetFont(font_);
  // The advance from a run of the character, so that a text of many keeps
  // the spacing the font's layout gives it to within a fraction of a pixel.
  const wxSize single = dc.GetTextExtent(one);
  const wxSize run = dc.GetTextExtent(wxString(c, kSubsteps));
  glyph.advance = run.x;
  if (lineHeight_ < 0) lineHeight_ = single.y;
  // Ink may reach past the advance (italics, overhangs): render with room
  // around the cell, then keep only the rows and columns that are inked.
  const int pad = single.y / 2 + 2;
  const int w = single.x + 2 * pad, h = single.y + 2 * pad;
  wxBitmap cell(w, h, 24);
  dc.SelectObject(cell);
  // Rendered as the canvas draws: it turns anti-aliasing off on its DC,
  // which the font's own text drawing follows.
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetBackground(*wxBLACK_BRUSH);
  dc.Clear();
  dc.SetFont(font_);
  dc.SetTextForeground(*wxWHITE);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(one, pad, pad);
  dc.SelectObject(wxNullBitmap);
  const wxImage image = cell.ConvertToImage();
  // White on black: each pixel's level is the glyph's coverage there.
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (image.GetGreen(x, y) != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return;  // a space
  const int mw = right - left + 1, mh = bottom - top + 1;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, mw, mh);
  glyph.mask.reset(mask);
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) data[y * stride + x] = image.GetGreen(left + x, top + y);
  cairo_surface_mark_dirty(mask);
  glyph.width = mw;
  glyph.height = mh;
  glyph.left = left - pad;
  glyph.top = top - pad;
}

wxSize GlyphCache::Extent(const wxString& text) {
  if (text.empty()) return {0, 0};  // as the font's own measure has it
  int width = 0;
  for (wxUniChar c : text) width += At(c).advance;
  if (lineHeight_ < 0) At(wxUniChar('x'));  // the line height comes with the first glyph
  return {(width + kSubsteps / 2) / kSubsteps, lineHeight_};
}

void GlyphCache::Compose(int left, int top, int width, int height) {
  const int oldWidth = text_ ? cairo_image_surface_get_width(text_.get()) : 0;
  const int oldHeight = text_ ? cairo_image_surface_get_height(text_.get()) : 0;
  if (width > oldWidth || height > oldHeight) {
    text_.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(width, oldWidth),
                                           std::max(height, oldHeight)));
    usedWidth_ = usedHeight_ = 0;  // a new surface starts clear
  }
  cairo_surface_t* mask = text_.get();
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const int clearWidth = std::max(width, usedWidth_);
  for (int y = 0; y < std::max(height, usedHeight_); ++y)
    std::fill_n(data + y * stride, clearWidth, 0);
  for (const Placed& p : placed_) {
    const Glyph& g = *p.glyph;
    const unsigned char* from = cairo_image_surface_get_data(g.mask.get());
    const int fromStride = cairo_image_surface_get_stride(g.mask.get());
    for (int y = 0; y < g.height; ++y) {
      unsigned char* row = data + (g.top - top + y) * stride + (p.x - left);
      const unsigned char* src = from + y * fromStride;
      // Neighbours that overlap keep the fuller coverage of each pixel.
      for (int x = 0; x < g.width; ++x) row[x] = std::max(row[x], src[x]);
    }
  }
  cairo_surface_mark_dirty(mask);
  usedWidth_ = width;
  usedHeight_ = height;
}

void GlyphCache::Draw(cairo_t* cr, const wxString& text, int x, int y, const wxColour& colour,
                      const wxColour* background) {
  placed_.clear();
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  int pen = 0;  // in 1/kSubsteps of a pixel from x
  for (wxUniChar c : text) {
    const Glyph& glyph = At(c);
    if (glyph.mask) {
      const int gx = (pen + kSubsteps / 2) / kSubsteps + glyph.left;
      placed_.push_back({&glyph, gx});
      left = std::min(left, gx), right = std::max(right, gx + glyph.width);
      top = std::min(top, glyph.top), bottom = std::max(bottom, glyph.top + glyph.height);
    }
    pen += glyph.advance;
  }
  cairo_save(cr);
  if (background) {
    const wxSize extent = Extent(text);
    cairo_set_source_rgb(cr, background->Red() / 255.0, background->Green() / 255.0,
                         background->Blue() / 255.0);
    cairo_rectangle(cr, x, y, extent.x, extent.y);
    cairo_fill(cr);
  }
  if (!placed_.empty()) {
    Compose(left, top, right - left, bottom - top);
    cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    // Only the part just composed: the rest of the kept mask is clear.
    cairo_rectangle(cr, x + left, y + top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_mask_surface(cr, text_.get(), x + left, y + top);
  }
  cairo_restore(cr);
}

}  // namespace views
