/*
 * Tiles a bitmap, with a name drawn into it, over the window's client area. SetBitmap swaps the
 * picture and drops the cached tile; the next paint runs from OnPaint through OnEraseBkgnd to
 * Tile, which rebuilds the cache on demand. Without a usable bitmap the paint falls back to the
 * plain background colour.
 */
#include "ui/app/mdi_client.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "ui/controls/resources.h"

bool CMdiClient::Create(wxWindow* parent) {
  // wxAutoBufferedPaintDC in OnPaint relies on this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE))
    return false;
  Bind(wxEVT_PAINT, &CMdiClient::OnPaint, this);
  Bind(wxEVT_SIZE, &CMdiClient::OnSize, this);
  return true;
}

CMdiClient::~CMdiClient() = default;

bool CMdiClient::SetBitmap(int id) {
  Freeze();
  m_pBitmap.reset();
  // Tile() checks just tile_ and the font, so a tile left here would keep showing the old picture.
  tile_ = wxBitmap();
  auto bitmap = std::make_unique<wxBitmap>(app::Resources::Get().Bitmap(id));
  const bool ok = bitmap->IsOk();
  if (ok) m_pBitmap = std::move(bitmap);
  Thaw();
  return ok;
}

wxFont CMdiClient::FontFitting(const wxFont& font, const wxString& text, const wxSize& box) {
  wxFont fitted = font;
  wxBitmap scratch(1, 1);
  wxMemoryDC measure(scratch);
  // Each step shrinks by the share the text overflows, so a few steps do.
  for (int step = 0; step < 8; ++step) {
    measure.SetFont(fitted);
    const wxSize extent = measure.GetTextExtent(text);
    if (extent.x <= box.x && extent.y <= box.y) break;
    // The tighter direction decides: text of 200 by 20 in a box of 100 by 40 gives min(0.5, 2) =
    // 0.5, and 12 points become 12 * 0.5 * 0.95 = 5.7.
    const double share =
        std::min(double(box.x) / std::max(extent.x, 1), double(box.y) / std::max(extent.y, 1));
    const double points = std::max(1.0, fitted.GetFractionalPointSize() * share * 0.95);
    // At the floor of 1 point no smaller size is left, so the text may still overflow the box.
    if (points >= fitted.GetFractionalPointSize()) break;
    fitted.SetFractionalPointSize(points);
  }
  return fitted;
}

const wxBitmap& CMdiClient::Tile() {
  if (tile_.IsOk() && tileFont_ == GetFont()) return tile_;
  tileFont_ = GetFont();
  // The name goes into a copy, so m_pBitmap stays without text for the next font.
  tile_ = m_pBitmap->GetSubBitmap(wxRect(0, 0, m_pBitmap->GetWidth(), m_pBitmap->GetHeight()));
  const wxString name = "Pulvane-KR";
  const wxSize box(tile_.GetWidth() - 4, tile_.GetHeight());
  wxMemoryDC memory(tile_);
  memory.SetFont(FontFitting(tileFont_, name, box));
  memory.SetBackgroundMode(wxTRANSPARENT);
  memory.SetTextForeground(wxColour(196, 196, 196));
  memory.DrawLabel(name, wxRect(0, 0, tile_.GetWidth(), tile_.GetHeight()), wxALIGN_CENTRE);
  memory.SelectObject(wxNullBitmap);
  return tile_;
}

void CMdiClient::OnEraseBkgnd(wxDC& dc, const wxSize& size) {
  // A zero width or height would keep the tiling loops from ever advancing.
  if (!m_pBitmap || m_pBitmap->GetWidth() <= 0 || m_pBitmap->GetHeight() <= 0) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    return;
  }
  const wxBitmap& tile = Tile();
  const int w = tile.GetWidth();
  const int h = tile.GetHeight();
  for (int x = 0; x < size.GetWidth(); x += w)
    for (int y = 0; y < size.GetHeight(); y += h) dc.DrawBitmap(tile, x, y);
}

void CMdiClient::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  OnEraseBkgnd(dc, GetClientSize());
}

void CMdiClient::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (m_pBitmap) Refresh(true);
}
