/*
 * Ties the table view into the wxWidgets document/view framework, creating its window with the
 * view and destroying the frame when the view closes.
 */
#include "views/table_view.h"

#include "views/view_frame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TableView, wxView);

bool CQV410TableView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  m_canvas = views::CreateViewWindow(this, doc);
  return m_canvas != nullptr;
}

// wxView declares this pure virtual, so it must exist even though it paints nothing.
void CQV410TableView::OnDraw(wxDC*) {}

bool CQV410TableView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  if (deleteWindow && GetFrame()) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}
