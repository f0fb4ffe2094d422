/*
 * Hands drawing, the first layout and key presses to the trend layout; the base class repaints and
 * posts the page from the updates it returns.
 */
#include "ui/views/trend_view.h"

#include <wx/defs.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TrendView, wxView);

std::optional<views::PageInfo> CQV410TrendView::Compose(views::Canvas& canvas,
                                                        const views::Rect& rcDraw, bool printing) {
  return layout_.Draw(canvas, rcDraw, printing);
}

views::PageInfo CQV410TrendView::InitialUpdate(const views::Rect& client) {
  return layout_.InitialUpdate(client);
}

views::ViewUpdate CQV410TrendView::Key(int keyCode) {
  switch (keyCode) {
    case WXK_PAGEUP: return layout_.KeyDown(views::TrendKey::PageUp);
    case WXK_PAGEDOWN: return layout_.KeyDown(views::TrendKey::PageDown);
    case WXK_LEFT: return layout_.KeyDown(views::TrendKey::Left);
    case WXK_RIGHT: return layout_.KeyDown(views::TrendKey::Right);
    // Other keys reach the layout too, so it alone decides whether they change anything.
    default: return layout_.KeyDown(views::TrendKey::Other);
  }
}
