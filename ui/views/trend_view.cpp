/*
 * Turns the base class's paint and key requests into calls on the trend layout, whose answers the
 * base class carries out as repaints and page numbers.
 */
#include "ui/views/trend_view.h"

#include <wx/defs.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TrendView, wxView);

std::optional<views::PageInfo> CQV410TrendView::Compose(views::Canvas& canvas,
                                                        const views::Rect& rcDraw, bool printing) {
  return m_layout.Draw(canvas, rcDraw, printing);
}

views::PageInfo CQV410TrendView::InitialUpdate(const views::Rect& client) {
  return m_layout.InitialUpdate(client);
}

views::ViewUpdate CQV410TrendView::Key(int keyCode) {
  switch (keyCode) {
    case WXK_PAGEUP:
      return m_layout.KeyDown(views::TrendKey::PageUp);
    case WXK_PAGEDOWN:
      return m_layout.KeyDown(views::TrendKey::PageDown);
    case WXK_LEFT:
      return m_layout.KeyDown(views::TrendKey::Left);
    case WXK_RIGHT:
      return m_layout.KeyDown(views::TrendKey::Right);
    // Unlisted keys reach the layout too, so it decides whether they change anything.
    default:
      return m_layout.KeyDown(views::TrendKey::Other);
  }
}
