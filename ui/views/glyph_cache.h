// The printable ASCII characters of one font, each rendered once into an
// alpha mask with its advance, so that a text of them is painted by a few
// mask fills instead of a full text layout per string (a layout costs as
// much as a whole page of lines). Text outside the range is left to the DC.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The cairo types, as cairo.h names them; only the source includes cairo.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace views {

class GlyphCache {
 public:
  explicit GlyphCache(const wxFont& font) : font_(font) {}

  // True when every character of `text` has a cached glyph.
  static bool Covers(const wxString& text);
  // The extent the glyphs of `text` fill: the sum of their advances by the
  // line height. `text` must be covered.
  wxSize Extent(const wxString& text);
  // Paints `text` with its top left at (x, y) on `cr` in `colour`, after a
  // fill of its extent in `background` where that is given. `text` must be
  // covered.
  void Draw(cairo_t* cr, const wxString& text, int x, int y, const wxColour& colour,
            const wxColour* background);

 private:
  static constexpr int kFirst = 0x20, kLast = 0x7e;
  static constexpr int kSubsteps = 64;  // advances are kept in 1/64 of a pixel
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const;
  };
  struct Glyph {
    bool made = false;
    int advance = 0;                                     // in 1/kSubsteps of a pixel
    int left = 0, top = 0;                               // of the mask, from the glyph's origin
    int width = 0, height = 0;                           // of the mask
    std::unique_ptr<cairo_surface_t, SurfaceFree> mask;  // null for a blank glyph
  };
  const Glyph& At(wxUniChar c);
  void Render(wxUniChar c, Glyph& glyph);

  // Where a text's glyphs go in its mask.
  struct Placed {
    const Glyph* glyph;
    int x;
  };
  // Builds the mask of the `placed_` glyphs, `width` by `height` from
  // (left, top) of the text's origin, in `text_`.
  void Compose(int left, int top, int width, int height);

  wxFont font_;
  int lineHeight_ = -1;
  std::array<Glyph, kLast - kFirst + 1> glyphs_;
  // A text's glyphs are put together in one mask and painted at once: one
  // fill per text, not one per glyph. Kept and grown between texts.
  std::vector<Placed> placed_;
  std::unique_ptr<cairo_surface_t, SurfaceFree> text_;
  int usedWidth_ = 0, usedHeight_ = 0;  // the part of `text_` the last text inked
};

}  // namespace views
