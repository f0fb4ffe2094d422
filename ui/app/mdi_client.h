// The background of the main frame's client area: bitmap 131 tiled from the
// top left corner, with "Pulvane-KR" drawn into it. It covers the client
// area while no view is open and steps aside while one is shown.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/window.h>

class CMdiClient : public wxWindow {
 public:
  CMdiClient() = default;
  bool Create(wxWindow* parent);
  ~CMdiClient() override;

  // Loads bitmap `id` from the current resources; false when it cannot be.
  bool SetBitmap(int id);

  // Paints the tiles into `dc` for a client area of `size`.
  void OnEraseBkgnd(wxDC& dc, const wxSize& size);

  // The largest font no larger than `font` in which `text` fits `box`.
  static wxFont FontFitting(const wxFont& font, const wxString& text, const wxSize& box);

  std::unique_ptr<wxBitmap> m_pBitmap;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  // The bitmap with the name drawn into it once: every paint blits the same
  // pixels, where drawing the anti-aliased text again would darken it. Made
  // again when the bitmap or the window's font changes.
  const wxBitmap& Tile();
  wxBitmap tile_;
  wxFont tileFont_;
};
