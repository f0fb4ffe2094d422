/*
 * Gives the trend view its child frame and drawing window, paints nothing itself, and destroys the
 * frame when closing is to delete the window.
 */
#include "views/trend_view.h"

#include "views/view_frame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TrendView, wxView);

bool CQV410TrendView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  m_canvas = views::CreateViewWindow(this, doc);
  return m_canvas != nullptr;
}

void CQV410TrendView::OnDraw(wxDC*) {}

bool CQV410TrendView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  if (deleteWindow && GetFrame()) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}
