#include "ui/app/mdi_client.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "ui/controls/resources.h"

bool CMdiClient::Create(wxWindow* parent) {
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
  auto bitmap = std::make_unique<wxBitmap>(app::Resources::Get().Bitmap(id));
  const bool ok = bitmap->IsOk();
  if (ok) m_pBitmap = std::move(bitmap);
  Thaw();
  return ok;
}

void CMdiClient::OnEraseBkgnd(wxDC& dc, const wxSize& size) {
  if (!m_pBitmap || m_pBitmap->GetWidth() <= 0 || m_pBitmap->GetHeight() <= 0) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    return;
  }
  const int w = m_pBitmap->GetWidth();
  const int h = m_pBitmap->GetHeight();
  wxMemoryDC memory;
  memory.SelectObject(*m_pBitmap);
  memory.SetBackgroundMode(wxTRANSPARENT);
  memory.SetTextForeground(wxColour(196, 196, 196));
  memory.DrawLabel("Pulvane-KR", wxRect(0, 0, w, h), wxALIGN_CENTRE);
  for (int x = 0; x < size.GetWidth(); x += w)
    for (int y = 0; y < size.GetHeight(); y += h) dc.Blit(x, y, w, h, &memory, 0, 0);
  memory.SelectObject(wxNullBitmap);
}

void CMdiClient::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  OnEraseBkgnd(dc, GetClientSize());
}

void CMdiClient::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (m_pBitmap) Refresh(true);
}
